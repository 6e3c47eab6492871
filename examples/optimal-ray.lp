\ The minimum x2 = 2 is attained along the whole ray x2 = 2, x1 >= 0: infinitely
\ many solutions, although glpsol reports one optimal vertex with value 2.
minimize
 obj: x2
subject to
 c1: x1 + x2 >= 2
 c2: x2 >= 2
end
