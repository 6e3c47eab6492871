\ An optimum at fractions: (9/7; 11/7), f = 20/7.
\ kvartalis: exercise
maximize
 obj: x1 + x2
subject to
 A: 3 x1 + 2 x2 <= 7
 B: x1 + 3 x2 <= 6
end
