#include "print/graphs/AffichageService.h"

#include <iterator>

#include "platform/Collation.h"

namespace print::graphs {

namespace {

template <class T>
int Comparer(T a, T b) {
  return a < b ? -1 : a > b ? 1 : 0;
}

int ComparerTexte(const core::TypeChaineCourte255& a, const core::TypeChaineCourte255& b) {
  const core::String ta = a.VersChaine(), tb = b.VersChaine();
  return ta == tb ? 0 : platform::ComparerSansCasse(ta, tb);
}

using TCle = int (*)(const TypeAffichageService&, const TypeAffichageService&);
using A_ = const TypeAffichageService&;

// The fifteen keys of index 1, in their order.
constexpr TCle kCles[] = {
    [](A_ a, A_ b) { return Comparer(a.ValeurDuTri, b.ValeurDuTri); },
    [](A_ a, A_ b) { return ComparerTexte(a.ChampDuTri, b.ChampDuTri); },
    [](A_ a, A_ b) { return Comparer(a.ValeurduTri2, b.ValeurduTri2); },
    [](A_ a, A_ b) { return ComparerTexte(a.ChampDuTri2, b.ChampDuTri2); },
    [](A_ a, A_ b) { return Comparer(a.RangMatiereDuPere, b.RangMatiereDuPere); },
    [](A_ a, A_ b) { return Comparer(a.RangGroupeDuPere, b.RangGroupeDuPere); },
    [](A_ a, A_ b) { return Comparer(a.RangClasseDuPere, b.RangClasseDuPere); },
    [](A_ a, A_ b) { return Comparer(a.RangProfesseurDuPere, b.RangProfesseurDuPere); },
    [](A_ a, A_ b) { return Comparer(!a.EstInfo, !b.EstInfo); },  // true first
    [](A_ a, A_ b) { return Comparer(a.NumeroServicePere, b.NumeroServicePere); },
    [](A_ a, A_ b) { return Comparer(a.RangMatiere, b.RangMatiere); },
    [](A_ a, A_ b) { return Comparer(a.RangClasse, b.RangClasse); },
    [](A_ a, A_ b) { return Comparer(a.RangGroupe, b.RangGroupe); },
    [](A_ a, A_ b) { return Comparer(a.RangProfesseur, b.RangProfesseur); },
    [](A_ a, A_ b) { return Comparer(a.RangSousMatiere, b.RangSousMatiere); },
};
constexpr int kNombreCles = static_cast<int>(std::size(kCles));

}  // namespace

int ComparerAffichageService(const TypeAffichageService& A, const TypeAffichageService& B, int ANiveau) {
  const int n = ANiveau <= 0 || ANiveau > kNombreCles ? kNombreCles : ANiveau;
  for (int k = 0; k < n; ++k)
    if (const int c = kCles[k](A, B)) return c;
  return 0;
}

std::unique_ptr<TXiAffichageService> TXiAffichageService::CreerTableIndexee() {
  auto t = std::make_unique<TXiAffichageService>();
  t->FIndex1 = t->CreerIndex(true, 1, &ComparerAffichageService);
  t->FIndex2 = t->CreerIndex(false, 2, [](const TypeAffichageService& a, const TypeAffichageService& b, int) {
    return Comparer(a.NumeroService, b.NumeroService);
  });
  return t;
}

}  // namespace print::graphs
