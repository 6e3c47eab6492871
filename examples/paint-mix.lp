\ Exterior and interior paint from two raw materials, with a market limit.
\ Textbook optimum x1 = 3, x2 = 1.5, profit 21.
maximize
 profit: 5 x1 + 4 x2
subject to
 m1: 6 x1 + 4 x2 <= 24
 m2: x1 + 2 x2 <= 6
 market: -x1 + x2 <= 1
 demand: x2 <= 2
end
