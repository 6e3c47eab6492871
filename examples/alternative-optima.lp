\ The objective is parallel to c1: every point of the edge from (0, 2.5) to
\ (3, 1) is optimal with value 10. The edge is bounded, so the problem is solved
\ and the report shows one optimal vertex.
maximize
 obj: 2 x1 + 4 x2
subject to
 c1: x1 + 2 x2 <= 5
 c2: x1 + x2 <= 4
end
