#include "business/people/VlqSuiviStage.h"

#include "business/people/TexteDeLigne.h"
#include "business/people/VlqLieuDossier.h"
#include "business/people/VlqSessionDeStage.h"
#include "core/ChainesRessources.h"
#include "core/Traduction.h"
#include "model/shared/TableCP_LettreType.h"

namespace business::people {

namespace {

using model::schoollife::TXiSuiviStage;

TXiSuiviStage* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiSuiviStage(); }

const TypeSuiviStage* Ligne(const char* AOperation, Cardinal ANumero) {
  const TXiSuiviStage* t = ANumero ? Table(AOperation) : nullptr;
  return t ? t->Lire(ANumero) : nullptr;
}

template <class F>
String Texte(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  return detail::TexteDeLigne(ANumero ? Table(AOperation) : nullptr, ANumero, std::forward<F>(ATexte));
}

[[maybe_unused]] const bool kTextesDeclares = [] {
  core::DeclarerTexteParDefaut(u"VlqSuiviStageCourrierLibreEnvoye", u"Courrier libre envoy\u00E9");
  core::DeclarerTexteParDefaut(u"VlqSuiviStageCourrierEnvoye", u"Courrier \u00AB %s \u00BB envoy\u00E9");
  return true;
}();

}  // namespace

TColor TSuiviStage::GetCouleur(Cardinal ANumero) {
  const TypeSuiviStage* s = Ligne("TSuiviStage.GetCouleur", ANumero);
  return s ? CouleurObjetDossier(s->NumeroObjetDossier) : kCouleurBlanche;
}

String TChaineSuiviStage::StrEvenement(const TypeSuiviStage& S) {
  return S.NumeroObjetDossier ? TObjetDossier::StrLibelle(S.NumeroObjetDossier) : String();
}
String TChaineSuiviStage::StrEvenement(Cardinal N) {
  return Texte("TChaineSuiviStage.StrEvenement", N, [](const TypeSuiviStage& s) { return StrEvenement(s); });
}
String TChaineSuiviStage::StrDate(const TypeSuiviStage& S) { return DateDeStage(S.Date, u"dd mmm yy"); }
String TChaineSuiviStage::StrDate(Cardinal N) {
  return Texte("TChaineSuiviStage.StrDate", N, [](const TypeSuiviStage& s) { return StrDate(s); });
}
String TChaineSuiviStage::StrDate(Cardinal N, const String& AFormat) {
  TXiSuiviStage* t = Table("TChaineSuiviStage.StrDate");
  if (!t) return {};
  return DateDeStage(t->Get(N).Date, AFormat);
}
String TChaineSuiviStage::StrLieuDossier(const TypeSuiviStage& S) {
  return S.NumeroLieuDossier ? TLieuDossier::StrNom(S.NumeroLieuDossier) : String();
}
String TChaineSuiviStage::StrLieuDossier(Cardinal N) {
  return Texte("TChaineSuiviStage.StrLieuDossier", N, [](const TypeSuiviStage& s) { return StrLieuDossier(s); });
}

String TChaineSuiviStage::StrCommentaire(const TypeSuiviStage& S) {
  TBaseXiVlq& b = BaseXiVlqCourante("TChaineSuiviStage.StrCommentaire");
  const auto* objets = b.XiObjetDossier();
  const Cardinal courrier = objets ? objets->NumeroEnvoiCourrierStage() : 0;
  if (courrier == 0 || S.NumeroObjetDossier != courrier || S.NumeroLettreType == 0 || !S.Commentaire.empty())
    return S.Commentaire;
  if (S.NumeroLettreType == kLettreTypeLibre) return core::Traduire(u"VlqSuiviStageCourrierLibreEnvoye");
  const auto* lettres = b.XiLettreType();
  const auto* l = lettres ? lettres->Lire(S.NumeroLettreType) : nullptr;
  return core::FormaterTexte(core::Traduire(u"VlqSuiviStageCourrierEnvoye"), {l ? String(l->Libelle) : String()});
}
String TChaineSuiviStage::StrCommentaire(Cardinal N) {
  return Texte("TChaineSuiviStage.StrCommentaire", N, [](const TypeSuiviStage& s) { return StrCommentaire(s); });
}

}  // namespace business::people
