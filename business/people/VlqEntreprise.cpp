#include "business/people/VlqEntreprise.h"

#include "business/people/TexteDeLigne.h"
#include "business/people/VlqCivilite.h"
#include "business/people/VlqDomaineProfessionnel.h"
#include "business/people/VlqEleve.h"
#include "business/people/VlqPays.h"
#include "model/schoollife/TableVlq_MaitreDeStage.h"
#include "model/schoollife/TableVlq_OffreDeStage.h"
#include "model/schoollife/TableVlq_Stage.h"

namespace business::people {

namespace {

using model::schoollife::TXiEntreprise;

TXiEntreprise* Table(const char* AOperation) { return BaseXiVlqCourante(AOperation).XiEntreprise(); }

const TypeEntreprise* Ligne(const char* AOperation, Cardinal ANumero) {
  const TXiEntreprise* t = ANumero ? Table(AOperation) : nullptr;
  return t ? t->Lire(ANumero) : nullptr;
}

template <class F>
String Texte(const char* AOperation, Cardinal ANumero, F&& ATexte) {
  return detail::TexteDeLigne(ANumero ? Table(AOperation) : nullptr, ANumero, std::forward<F>(ATexte));
}

String Champ(const char* AOperation, Cardinal ANumero, String TypeEntreprise::*AChamp) {
  return Texte(AOperation, ANumero, [&](const TypeEntreprise& e) { return e.*AChamp; });
}

Cardinal DeRaisonSociale(const char* AOperation, const String& ARaisonSociale, bool AAuxAccentsPre) {
  TXiEntreprise* t = Table(AOperation);
  return t ? t->TrouverNumeroDeRaisonSociale(String(core::TypeChaineCourte50(ARaisonSociale)), AAuxAccentsPre) : 0;
}

}  // namespace

Cardinal TEntreprise::GetArticleNumero(const String& ARaisonSociale) {
  return DeRaisonSociale("TEntreprise.GetArticleNumero", ARaisonSociale, true);
}
Cardinal TEntreprise::GetArticleNumeroPourParseur(const String& ARaisonSociale) {
  return DeRaisonSociale("TEntreprise.GetArticleNumeroPourParseur", ARaisonSociale, false);
}
bool TEntreprise::Existe(const String& ARaisonSociale) { return GetArticleNumero(ARaisonSociale) != 0; }

bool TEntreprise::ArticleReference(Cardinal ANumero) {
  TBaseXiVlq& b = BaseXiVlqCourante("TEntreprise.ArticleReference");
  if (!Ligne("TEntreprise.ArticleReference", ANumero)) return false;
  return (b.XiMaitreDeStage() && !b.XiMaitreDeStage()->NumerosArticlesDEntrepriseNumero(ANumero).empty()) ||
         (b.XiStage() && !b.XiStage()->NumerosArticlesDEntrepriseNumero(ANumero).empty()) ||
         (b.XiOffreDeStage() && !b.XiOffreDeStage()->NumerosArticlesDEntrepriseNumero(ANumero).empty());
}

String TChaineEntreprise::StrRaisonSociale(Cardinal N) { return Champ("StrRaisonSociale", N, &TypeEntreprise::RaisonSociale); }
String TChaineEntreprise::StrAdresse1(Cardinal N) { return Champ("StrAdresse1", N, &TypeEntreprise::Adresse1); }
String TChaineEntreprise::StrAdresse2(Cardinal N) { return Champ("StrAdresse2", N, &TypeEntreprise::Adresse2); }
String TChaineEntreprise::StrAdresse3(Cardinal N) { return Champ("StrAdresse3", N, &TypeEntreprise::Adresse3); }
String TChaineEntreprise::StrAdresse4(Cardinal N) { return Champ("StrAdresse4", N, &TypeEntreprise::Adresse4); }
String TChaineEntreprise::StrCodePostal(Cardinal N) { return Champ("StrCodePostal", N, &TypeEntreprise::CodePostal); }
String TChaineEntreprise::StrVille(Cardinal N) { return Champ("StrVille", N, &TypeEntreprise::Ville); }
String TChaineEntreprise::StrNomResp(Cardinal N) { return Champ("StrNomResp", N, &TypeEntreprise::NomResponsable); }
String TChaineEntreprise::StrPrenomResp(Cardinal N) {
  return Champ("StrPrenomResp", N, &TypeEntreprise::PrenomResponsable);
}

String TChaineEntreprise::StrPays(const TypeEntreprise& E) { return TPays::StrNom(E.NumeroPays); }
String TChaineEntreprise::StrPays(Cardinal N) {
  return Texte("TChaineEntreprise.StrPays", N, [](const TypeEntreprise& e) { return StrPays(e); });
}
String TChaineEntreprise::StrActivite(const TypeEntreprise& E) {
  return TDomaineProfessionnel::StrLibelle(E.NumeroDomaineProfessionnel);
}
String TChaineEntreprise::StrActivite(Cardinal N) {
  return Texte("TChaineEntreprise.StrActivite", N, [](const TypeEntreprise& e) { return StrActivite(e); });
}
String TChaineEntreprise::StrCiviliteResp(const TypeEntreprise& E) {
  return E.NumeroCiviliteResponsable ? TCivilite::StrNom(E.NumeroCiviliteResponsable) : String();
}
String TChaineEntreprise::StrCiviliteResp(Cardinal N) {
  return Texte("TChaineEntreprise.StrCiviliteResp", N, [](const TypeEntreprise& e) { return StrCiviliteResp(e); });
}

String TChaineEntreprise::StrTelFixe(const TypeEntreprise& E, bool A) { return TelephoneAvecEspaces(E.TelephoneFixe, A); }
String TChaineEntreprise::StrFax(const TypeEntreprise& E, bool A) { return TelephoneAvecEspaces(E.NumeroFax, A); }
String TChaineEntreprise::StrTelFixeResp(const TypeEntreprise& E, bool A) {
  return TelephoneAvecEspaces(E.TelephoneFixeResponsable, A);
}
String TChaineEntreprise::StrFaxResp(const TypeEntreprise& E, bool A) {
  return TelephoneAvecEspaces(E.NumeroFaxResponsable, A);
}
String TChaineEntreprise::StrTelFixe(Cardinal N, bool A) {
  return Texte("TChaineEntreprise.StrTelFixe", N, [&](const TypeEntreprise& e) { return StrTelFixe(e, A); });
}
String TChaineEntreprise::StrFax(Cardinal N, bool A) {
  return Texte("TChaineEntreprise.StrFax", N, [&](const TypeEntreprise& e) { return StrFax(e, A); });
}
String TChaineEntreprise::StrTelFixeResp(Cardinal N, bool A) {
  return Texte("TChaineEntreprise.StrTelFixeResp", N, [&](const TypeEntreprise& e) { return StrTelFixeResp(e, A); });
}
String TChaineEntreprise::StrFaxResp(Cardinal N, bool A) {
  return Texte("TChaineEntreprise.StrFaxResp", N, [&](const TypeEntreprise& e) { return StrFaxResp(e, A); });
}

String StrRaisonSocialeEntrepriseCourante() {
  const TXiEntreprise* t = Table("StrRaisonSocialeEntrepriseCourante");
  return t && t->NumArticleCourant ? t->ArticleCourant.RaisonSociale : String();
}

String StrRaisonSocialeEntrepriseNumero(Cardinal ANumero) {
  return Champ("StrRaisonSocialeEntrepriseNumero", ANumero, &TypeEntreprise::RaisonSociale);
}

}  // namespace business::people
