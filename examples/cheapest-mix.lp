\ Cheapest mix of two feeds that meets two minimum requirements.
\ Optimum x1 = 0, x2 = 4, cost 8.
minimize
 cost: 3 x1 + 2 x2
subject to
 need1: x1 + x2 >= 4
 need2: x1 + 3 x2 >= 6
end
