\ The feasible region is the single point (2, 2): x1 + x2 >= 4 together with
\ x1 <= 2 and x2 <= 2 leaves nothing else. Optimum there, value 6.
maximize
 obj: x1 + 2 x2
subject to
 c1: x1 + x2 >= 4
 c2: x1 <= 2
 c3: x2 <= 2
end
