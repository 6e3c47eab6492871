\ A segment of optima from (3; 1) to (0; 4).
\ kvartalis: exercise
maximize
 obj: x1 + x2
subject to
 A: x1 + x2 <= 4
 B: x1 <= 3
end
