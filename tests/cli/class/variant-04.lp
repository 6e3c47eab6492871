\ No bound along (1; 0).
\ kvartalis: exercise
maximize
 obj: x1 + x2
subject to
 A: x2 <= 3
end
