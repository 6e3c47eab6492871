\ A degenerate vertex: the lines of all three constraints pass through (2, 2),
\ the optimum, value 10. Any two of them define it; the third is redundant there.
maximize
 obj: 3 x1 + 2 x2
subject to
 c1: x1 + 2 x2 <= 6
 c2: 2 x1 + x2 <= 6
 c3: x1 + x2 <= 4
end
