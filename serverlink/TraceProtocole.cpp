#include "serverlink/TraceProtocole.h"

#include "platform/Horloge.h"

namespace serverlink {

namespace {

template <class V>
int Comparer(const V& A, const V& B) {
  return A < B ? -1 : B < A ? 1 : 0;
}

}  // namespace

std::unique_ptr<TXiTraceProtocole> TXiTraceProtocole::CreerTableIndexee() {
  auto t = std::make_unique<TXiTraceProtocole>();
  t->FIndexParRang = t->CreerIndex(
      true, 1, [](const TypeTraceProtocole& a, const TypeTraceProtocole& b, int) { return Comparer(a.Rang, b.Rang); });
  t->FIndexParOrdre = t->CreerIndex(false, 2, [](const TypeTraceProtocole& a, const TypeTraceProtocole& b, int niveau) {
    const int c = a.NomOrdre.compare(b.NomOrdre);
    if (c != 0 || niveau == 1) return c < 0 ? -1 : c > 0 ? 1 : 0;
    return Comparer(a.Rang, b.Rang);
  });
  return t;
}

void TXiTraceProtocole::Tracer(TypeSensTraceProtocole ASens, const String& ANomOrdre, std::size_t ATaille) {
  while (NombreArticles() >= kNombreMaxTracesProtocole) DetruireArticle(FIndexParRang->NumeroDuRang(1));
  TypeTraceProtocole ligne;
  ligne.Rang = ++FDernierRang;
  ligne.Date = platform::HorlogeCourante().Maintenant();
  ligne.Sens = ASens;
  ligne.NomOrdre = ANomOrdre;
  ligne.Taille = static_cast<Cardinal>(ATaille);
  CreerArticle(ligne);
}

}  // namespace serverlink
