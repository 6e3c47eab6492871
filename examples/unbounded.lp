\ The objective grows without bound along x2: infinitely many solutions.
maximize
 obj: 2 x1 + x2
subject to
 c1: x1 - x2 <= 10
 c2: 2 x1 <= 40
end
