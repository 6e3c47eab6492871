\ The two constraints cannot hold together: no feasible solution.
maximize
 obj: 3 x1 + 2 x2
subject to
 c1: 2 x1 + x2 <= 2
 c2: 3 x1 + 4 x2 >= 12
end
