\ Whole numbers: the LP optimum (2.25, 3.75) with value 41.25 rounds to
\ (2, 4), which breaks B, and to (2, 3), which is worse than the whole-number
\ optimum (0, 5) with value 40.
maximize
 obj: 5 x1 + 8 x2
subject to
 A: x1 + x2 <= 6
 B: 5 x1 + 9 x2 <= 45
end
