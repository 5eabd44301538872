#include "services/product/ImplServiceVlq_ParametresNotation.h"

#include "model/assessment/TableVlq_Bulletin.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace mp = model::params;
namespace as = model::assessment;

namespace {

mp::TParametresNotation& Notation(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).ParametresNotation(); }

template <class E>
E OrdinalVerifie(Cardinal AOrdinal, int ADernier, const char16_t* AQuoi) {
  if (AOrdinal > static_cast<Cardinal>(ADernier)) throw core::EResultat(core::String(AQuoi) + u" inconnu");
  return static_cast<E>(AOrdinal);
}

}  // namespace

void TServiceParametresNotation::ModifierGenreHyperNoteParDefaut(mc::TypeGenreHyperNote AGenre) {
  Notation(FBaseXiVlq).SetGenreHyperNoteParDefaut(OrdinalVerifie<mp::TypeGenreHyperNote>(
      static_cast<Cardinal>(AGenre), mp::kDernierGenreHyperNote, u"Genre d'hyper-note"));
}
void TServiceParametresNotation::ModifierEcartHyperNoteHaut(Cardinal AEcart) {
  Notation(FBaseXiVlq).SetEcartHyperNoteHaut(AEcart);
}
void TServiceParametresNotation::ModifierEcartHyperNoteBas(Cardinal AEcart) {
  Notation(FBaseXiVlq).SetEcartHyperNoteBas(AEcart);
}

void TServiceParametresNotation::ModifierAfficherMoyenneGenerale(bool AAfficher) {
  EnTransaction(*this, [&] {
    mp::TParametresNotation& n = Notation(FBaseXiVlq);
    n.SetAfficherMoyenneGenerale(AAfficher);
    as::TXiBulletin& bulletins = *BaseVlq(FBaseXiVlq).XiBulletin();
    for (const Cardinal b : bulletins.NumerosArticles())
      shared::ModifierArticle(bulletins, b,
                              [&](as::TypeBulletin& m) { m.AfficherMoyenneGenerale = n.AfficherMoyenneGenerale(); });
  });
}

void TServiceParametresNotation::ModifierResultatAfficherRegroupement(bool AAfficher) {
  Notation(FBaseXiVlq).SetResultatAfficherRegroupement(AAfficher);
}
void TServiceParametresNotation::ModifierNotationParDefaut(mc::TypeGenreNotation ANotationParDefaut) {
  Notation(FBaseXiVlq).SetNotationParDefaut(OrdinalVerifie<mp::TypeGenreNotation>(
      static_cast<Cardinal>(ANotationParDefaut), mp::kDernierGenreNotation, u"Genre de notation"));
}
void TServiceParametresNotation::ModifierBaremeServiceNotation(Cardinal ABaremeServiceNotation) {
  Notation(FBaseXiVlq).SetBaremeServiceNotation(ABaremeServiceNotation);
}
void TServiceParametresNotation::ModifierTailleMaxAppreciation(mc::TypeGenreAppreciation AGenreAppreciation,
                                                               Cardinal ATailleMax) {
  const auto g = static_cast<size_t>(AGenreAppreciation);
  if (g >= static_cast<size_t>(mp::kNombreGenresAppreciation)) throw core::EResultat(u"Genre d'appréciation inconnu");
  mp::TParametresNotation& n = Notation(FBaseXiVlq);
  mp::TypeTableauTailleMaxAppreciation t = n.TableauTailleMaxAppreciation();
  t[g] = ATailleMax;
  n.SetTableauTailleMaxAppreciation(t);
}

}  // namespace services::product
