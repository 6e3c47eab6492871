\ No objective: c1 = c2 = 0, so every feasible point is optimal and the report
\ says that no objective function was given.
maximize
 obj: 0 x1 + 0 x2
subject to
 c1: x1 + x2 <= 4
 c2: x1 - x2 >= -2
end
