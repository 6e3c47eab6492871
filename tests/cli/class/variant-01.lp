\ The worked example: one optimal vertex.
\ kvartalis: exercise
maximize
 obj: 3 x1 + 2 x2
subject to
 A: x1 + x2 <= 4
 B: x1 <= 3
end
