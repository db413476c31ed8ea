// A clang-tidy 14 plugin (`clang-tidy-14 --load=...`, built and loaded by scripts/lint) with one
// check, zedline-project-scope, that keeps every other check's matchers to the project's own
// declarations. clang-tidy 14 matches over the whole unit, the standard library and GoogleTest
// included, and then drops what it found in system headers; that matching is two thirds of lint.
// Here the unit's top-level declarations from system headers are left out of the traversal
// before it begins (the way clangd scopes its checks to the main file). The parents map is
// handed back the whole unit, so a check that walks up from a node sees what it always saw.
#include <clang-tidy/ClangTidyCheck.h>
#include <clang-tidy/ClangTidyModule.h>
#include <clang-tidy/ClangTidyModuleRegistry.h>

#include <clang/AST/ASTContext.h>
#include <clang/ASTMatchers/ASTMatchFinder.h>
#include <clang/ASTMatchers/ASTMatchers.h>
#include <clang/Basic/SourceManager.h>

#include <vector>

namespace {

using namespace clang;
using namespace clang::ast_matchers;

AST_MATCHER_P(Decl, isDeclIn, const Decl* const*, slot) { return &Node == *slot; }

class ProjectScopeCheck : public tidy::ClangTidyCheck {
public:
    using ClangTidyCheck::ClangTidyCheck;

    // The unit is matched before the traversal reads its scope; the first project declaration
    // is matched before anything asks for parents.
    void registerMatchers(MatchFinder* finder) override {
        finder->addMatcher(translationUnitDecl().bind("unit"), this);
        finder->addMatcher(decl(isDeclIn(&firstOwn_)), this);
    }

    void check(const MatchFinder::MatchResult& result) override {
        ASTContext& context = *result.Context;
        if (result.Nodes.getNodeAs<TranslationUnitDecl>("unit") == nullptr) {
            firstOwn_ = nullptr;
            context.setTraversalScope({context.getTranslationUnitDecl()});
            return;
        }
        const SourceManager& sources = *result.SourceManager;
        std::vector<Decl*> own;
        for (Decl* declaration : context.getTranslationUnitDecl()->decls()) {
            const SourceLocation at = sources.getExpansionLoc(declaration->getLocation());
            if (at.isValid() && !sources.isInSystemHeader(at)) own.push_back(declaration);
        }
        if (own.empty()) return;
        firstOwn_ = own.front();
        context.setTraversalScope(own);
    }

private:
    const Decl* firstOwn_ = nullptr;
};

class ZedlineModule : public tidy::ClangTidyModule {
public:
    void addCheckFactories(tidy::ClangTidyCheckFactories& factories) override {
        factories.registerCheck<ProjectScopeCheck>("zedline-project-scope");
    }
};

const tidy::ClangTidyModuleRegistry::Add<ZedlineModule> registration("zedline", "Zedline's lint helpers");

}  // namespace
