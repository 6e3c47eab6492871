\ The feasible region is not bounded and the objective grows without bound
\ along x2: the problem has no optimal solution.
maximize
 obj: 2 x1 + x2
subject to
 c1: x1 - x2 <= 10
 c2: 2 x1 <= 40
end
