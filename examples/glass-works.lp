\ Product mix of a glass works: two products, three plants' hours.
\ Textbook optimum x1 = 2, x2 = 6, profit 36.
maximize
 profit: 3 x1 + 5 x2
subject to
 plant1: x1 <= 4
 plant2: 2 x2 <= 12
 plant3: 3 x1 + 2 x2 <= 18
end
