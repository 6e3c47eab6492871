// A problem handed to GLPK's simplex, for the tests that check our answers
// against an independent solver.
#pragma once

#include <glpk.h>

#include "Task.h"

namespace kv::test {

class TGlpkProblem {
public:
    explicit TGlpkProblem(const TTask& t) : FP(glp_create_prob()) {
        glp_set_obj_dir(FP, t.FTaskType == ttMaximize ? GLP_MAX : GLP_MIN);
        glp_add_cols(FP, 2);
        for (int j = 1; j <= 2; ++j) {
            glp_set_col_bnds(FP, j, GLP_LO, 0, 0);
            glp_set_obj_coef(FP, j, t.C[j - 1]);
        }
        for (int i = 0; i < t.FM; ++i)
            AddRow(t.A[i][0], t.A[i][1], t.S[i], t.B[i]);
    }
    ~TGlpkProblem() { glp_delete_prob(FP); }
    TGlpkProblem(const TGlpkProblem&) = delete;
    TGlpkProblem& operator=(const TGlpkProblem&) = delete;

    void AddRow(double a1, double a2, TSign sign, double b) {
        const int i = glp_add_rows(FP, 1);
        int ind[3] = {0, 1, 2};
        double val[3] = {0, a1, a2};
        // Zero coefficients are left out, as GLPK's own reader does.
        int len = 0;
        for (int k = 1; k <= 2; ++k)
            if (val[k] != 0) {
                ++len;
                ind[len] = ind[k];
                val[len] = val[k];
            }
        glp_set_mat_row(FP, i, len, ind, val);
        const int type = sign == TSign::Equal          ? GLP_FX
                         : sign == TSign::GreaterEqual ? GLP_LO
                                                       : GLP_UP;
        glp_set_row_bnds(FP, i, type, b, b);
    }

    // glp_simplex from the standard basis, without the presolver (it would
    // only say "no optimum" without telling infeasible from unbounded).
    int Simplex() {
        glp_smcp parm;
        glp_init_smcp(&parm);
        parm.msg_lev = GLP_MSG_OFF;
        parm.presolve = GLP_OFF;
        glp_std_basis(FP);
        const int rc = glp_simplex(FP, &parm);
        return rc == 0 ? glp_get_status(FP) : -rc;
    }
    glp_prob* Get() const { return FP; }
    // Drops x_j >= 0 (j = 1, 2).
    void FreeColumn(int j) { glp_set_col_bnds(FP, j, GLP_FR, 0, 0); }

private:
    glp_prob* FP;
};

} // namespace kv::test
