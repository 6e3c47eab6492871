\ No feasible point.
\ kvartalis: exercise
maximize
 obj: x1 + x2
subject to
 A: x1 + x2 <= 1
 B: x1 + x2 >= 2
end
