\ An equality row: the region is a segment of the line x1 + 2 x2 = 4.
\ Optimum x1 = 1.6, x2 = 1.2, value 2.8.
maximize
 obj: x1 + x2
subject to
 line: x1 + 2 x2 = 4
 cap: 3 x1 + x2 <= 6
end
