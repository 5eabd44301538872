#include "business/people/VlqRelationStageMaitreDeStage.h"

#include <algorithm>

#include "business/people/VlqEleve.h"
#include "business/people/VlqEntreprise.h"
#include "business/people/VlqMaitreDeStage.h"
#include "core/Chaines.h"
#include "model/contracts/EnveloppesBooleennes.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using model::schoollife::TXiRelationStageMaitreDeStage;

TXiRelationStageMaitreDeStage* Table(const char* AOperation) {
  return BaseXiVlqCourante(AOperation).XiRelationStageMaitreDeStage();
}

void Joindre(String& ATexte, const String& APartie, const String& ASeparator) {
  ATexte = ATexte.empty() ? APartie : ATexte + ASeparator + APartie;
}

// The tutors' field of the internship, in pairs, "-" for an empty one among several.
String NumerosMDS(const char* AOperation, Cardinal ANumeroStage, String TypeMaitreDeStage::*AChamp,
                  const String& ASeparator) {
  TXiRelationStageMaitreDeStage* t = ANumeroStage ? Table(AOperation) : nullptr;
  const auto* tuteurs = BaseXiVlqCourante(AOperation).XiMaitreDeStage();
  if (!t || !tuteurs) return {};
  const TCardinalDynArray mds = t->NumerosMaitresDeStageDeStageNumero(ANumeroStage);
  String r;
  for (const Cardinal m : mds) {
    const TypeMaitreDeStage* l = tuteurs->Lire(m);
    const String numero = l ? TelephoneAvecEspaces(l->*AChamp, true) : String();
    if (numero.empty() && mds.size() < 2) continue;
    Joindre(r, numero.empty() ? String(u"-") : numero, ASeparator);
  }
  return r;
}

}  // namespace

Cardinal TRelationStageMaitreDeStage::GetArticleNumero(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage) {
  TXiRelationStageMaitreDeStage* t = Table("TRelationStageMaitreDeStage.GetArticleNumero");
  return t ? t->NumeroArticleDeStageEtMaitreDeStage(ANumeroStage, ANumeroMaitreDeStage) : 0;
}

bool TRelationStageMaitreDeStage::Existe(Cardinal ANumeroStage, Cardinal ANumeroMaitreDeStage) {
  return GetArticleNumero(ANumeroStage, ANumeroMaitreDeStage) != 0;
}

bool TRelationStageMaitreDeStage::GetArticle(Cardinal ANumero, TypeRelationStageMaitreDeStage& AArticle) {
  TXiRelationStageMaitreDeStage* t = Table("TRelationStageMaitreDeStage.GetArticle");
  return t && t->TryGet(ANumero, AArticle);
}

TCardinalDynArray TRelationStageMaitreDeStage::GetListeELeveDeMaitreDeStage(Cardinal ANumeroMaitreDeStage) {
  TBaseXiVlq& b = BaseXiVlqCourante("TRelationStageMaitreDeStage.GetListeELeveDeMaitreDeStage");
  TXiRelationStageMaitreDeStage* t = b.XiRelationStageMaitreDeStage();
  if (!t || !b.XiStage()) return {};
  TCardinalDynArray r;
  for (const Cardinal s : t->NumerosStagesDeMaitreDeStageNumero(ANumeroMaitreDeStage)) {
    const Cardinal e = b.XiStage()->GetNumeroEleve(s);
    if (e != 0 && std::find(r.begin(), r.end(), e) == r.end()) r.push_back(e);
  }
  return r;
}

bool TRelationStageMaitreDeStage::LEleveFaitPartieDesStagiairesDuMaitreDeStage(Cardinal ANumeroEleve,
                                                                               Cardinal ANumeroMaitreDeStage) {
  if (ANumeroEleve == 0 || ANumeroMaitreDeStage == 0) return false;
  const TCardinalDynArray eleves = GetListeELeveDeMaitreDeStage(ANumeroMaitreDeStage);
  return std::find(eleves.begin(), eleves.end(), ANumeroEleve) != eleves.end();
}

TCardinalDynArray TRelationStageMaitreDeStage::GetListeStageDeMaitreDeStageEtEleve(Cardinal ANumeroMaitreDeStage,
                                                                                   Cardinal ANumeroEleve) {
  TBaseXiVlq& b = BaseXiVlqCourante("TRelationStageMaitreDeStage.GetListeStageDeMaitreDeStageEtEleve");
  TXiRelationStageMaitreDeStage* t = b.XiRelationStageMaitreDeStage();
  if (!t || !b.XiStage()) return {};
  TCardinalDynArray r = t->NumerosStagesDeMaitreDeStageNumero(ANumeroMaitreDeStage);
  std::erase_if(r, [&](Cardinal s) { return b.XiStage()->GetNumeroEleve(s) != ANumeroEleve; });
  return r;
}

String TChaineRelationStageMaitreDeStage::StrNomPrenomMDS(Cardinal ANumeroStage, const String& ASeparator) {
  TXiRelationStageMaitreDeStage* t = ANumeroStage ? Table("TChaineRelationStageMaitreDeStage.StrNomPrenomMDS") : nullptr;
  if (!t) return {};
  String r;
  for (const Cardinal m : t->NumerosMaitresDeStageDeStageNumero(ANumeroStage))
    Joindre(r, TChaineMaitreDeStage::StrNomEtPrenoms(m, TypeModeNomEtPrenom::MNP_Prenom_Nom, false), ASeparator);
  return r;
}

String TChaineRelationStageMaitreDeStage::StrTelFixeMDS(Cardinal ANumeroStage, bool, const String& ASeparator) {
  return NumerosMDS("TChaineRelationStageMaitreDeStage.StrTelFixeMDS", ANumeroStage, &TypeMaitreDeStage::TelephoneFixe,
                    ASeparator);
}

String TChaineRelationStageMaitreDeStage::StrFaxMDS(Cardinal ANumeroStage, bool, const String& ASeparator) {
  return NumerosMDS("TChaineRelationStageMaitreDeStage.StrFaxMDS", ANumeroStage, &TypeMaitreDeStage::NumeroFax,
                    ASeparator);
}

String TChaineRelationStageMaitreDeStage::StrAppreciationDeStageEtMaitreDeStage(Cardinal ANumeroStage,
                                                                                Cardinal ANumeroMaitreDeStage,
                                                                                bool ASupprimerRC) {
  if (ANumeroStage == 0 || ANumeroMaitreDeStage == 0) return {};
  TypeRelationStageMaitreDeStage r;
  if (!GetArticle(GetArticleNumero(ANumeroStage, ANumeroMaitreDeStage), r)) return {};
  if (ASupprimerRC) core::TMethodesChaine::RemplacerRetoursChariot(r.Appreciation, u" ");
  return r.Appreciation;
}

String TChaineRelationStageMaitreDeStage::StrElevesDeMaitreDeStage(Cardinal ANumeroMaitreDeStage,
                                                                   const String& ASeparator) {
  String r;
  for (const Cardinal e : GetListeELeveDeMaitreDeStage(ANumeroMaitreDeStage))
    Joindre(r, StrNomEtPrenomEleveSelonMode(e, TypeModeNomEtPrenom::MNP_Nom_Prenom), ASeparator);
  return r;
}

bool SupprimerStages(const TCardinalDynArray& ATableau) {
  return mc::EnveloppeTableau<mc::IServiceStage>(
      ProxiesBaseCourante(), ATableau,
      [](mc::IServiceStage& s, const TCardinalDynArray& t, objectdb::TypeOptionOperationTableau o) {
        return s.SupprimerTableau(t, o);
      });
}

}  // namespace business::people
