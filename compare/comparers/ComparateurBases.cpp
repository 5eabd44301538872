#include "compare/comparers/ComparateurBases.h"

#include <stdexcept>

#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Professeur.h"
#include "model/shared/TableQdr_Responsable.h"
#include "platform/Collation.h"
#include "platform/Texte.h"

namespace compare {

namespace {

TDictionnaireChampsTables::TEnsembleNoms EnMinuscules(const std::vector<String>& ANoms) {
  TDictionnaireChampsTables::TEnsembleNoms r;
  for (const String& n : ANoms) r.insert(platform::EnMinuscules(n));
  return r;
}

}  // namespace

void TDictionnaireChampsTables::SetListeChamps(TClasseTable AClasse, const std::vector<String>& ANoms) {
  if (!FDictionnaire.emplace(AClasse, EnMinuscules(ANoms)).second)
    throw std::invalid_argument(std::string("TDictionnaireChampsTables : clé en double ") + AClasse.name());
}

void TDictionnaireChampsTables::SetChampsToutesTables(const std::vector<String>& ANoms) {
  FChampsToutesTables = EnMinuscules(ANoms);
}

TDictionnaireChampsTables::TEnsembleNoms TDictionnaireChampsTables::GetChamps(TClasseTable AClasse) const {
  TEnsembleNoms r = FChampsToutesTables;
  const auto it = FDictionnaire.find(AClasse);
  if (it != FDictionnaire.end()) r.insert(it->second.begin(), it->second.end());
  return r;
}

// ---------------------------------------------------------------------------

TComparateurBases::TComparateurBases(objectdb::TBaseXi& ABaseXiSrc, objectdb::TBaseXi& ABaseXiDest)
    : FBaseSrc(ABaseXiSrc), FBaseDest(ABaseXiDest) {}

void TComparateurBases::AfterConstruction() {
  InitialiserChampsNonCompares();
  InitialiserChampsAAfficher();
  for (core::Integer i = 0; i < FBaseSrc.NombreTables(); ++i) {
    auto c = std::make_unique<TComparateurTableXi>(&FBaseDest);
    c->SetAssociationClasseComparateur(&FAssociationClasseComparateur);
    AjouterComparateur(FBaseSrc.GetTableParIndice(i)->ClassTypeXiCS(), std::move(c));
  }
}

void TComparateurBases::InitialiserChampsAAfficher() { FDictionnaireChampsAAfficher.SetChampsToutesTables({u"Ident"}); }

void TComparateurBases::InitialiserChampsNonCompares() {
  FDictionnaireChampsNonCompares.SetChampsToutesTables({u"Ident", u"EstExtrait", u"EstExtraite", u"Ordre"});
}

void TComparateurBases::AjouterComparateur(TClasseTable AClasse, std::unique_ptr<TComparateurTableXi> AComparateur) {
  FAssociationClasseComparateur[AClasse] = std::move(AComparateur);
}

TComparateurTableXi* TComparateurBases::ComparateurXi(TClasseTable AClasse) const {
  const auto it = FAssociationClasseComparateur.find(AClasse);
  return it == FAssociationClasseComparateur.end() ? nullptr : it->second.get();
}

void TComparateurBasesQdr::InitialiserChampsAAfficher() {
  TComparateurBases::InitialiserChampsAAfficher();
  FDictionnaireChampsAAfficher.SetListeChamps(typeid(model::shared::TXiMatiere), {u"Libelle"});
  FDictionnaireChampsAAfficher.SetListeChamps(typeid(model::shared::TXiProfesseur), {u"Nom", u"Prenom"});
  FDictionnaireChampsAAfficher.SetListeChamps(typeid(model::shared::TXiResponsable), {u"Nom", u"Prenoms"});
}

void TComparateurBasesQdr::InitialiserChampsNonCompares() {
  TComparateurBases::InitialiserChampsNonCompares();
  FDictionnaireChampsNonCompares.SetListeChamps(typeid(model::shared::TXiAuthentifiant), {u"DateModifMDP"});
}

// ---------------------------------------------------------------------------

void TComparateurTableQdr::Comparer(Cardinal, Cardinal, TRef<IErreur>& AErreur) {
  AErreur = core::NouvelleErreur(u"Pas de fonction de comparaison pour la table " + NomComparateur());
}

bool TComparateurTableQdr::ComparerCleUnique(Cardinal, Cardinal, TRef<IErreur>& AErreur) {
  AErreur.Reset();
  AErreur = core::NouvelleErreur(u"Pas de fonction de comparaison sur cle unique pour la table " + NomComparateur());
  return false;
}

void TComparateurTableQdr::CreerErreurArticleNonTrouve(Cardinal, TRef<IErreur>& AErreur) {
  AErreur = core::NouvelleErreur(u"Un article de la base 1 n'a pas été trouvé dans la base 2 (Ident introuvable)");
}

void TComparateurTableQdr::InfosErreur(Cardinal, const String&, String& AInfos) { AInfos.clear(); }

bool TComparateurTableQdr::RechercheDepuisArticle(const void*, Cardinal&) { return false; }

TBaseXiQdr* TComparateurTableQdr::GetBaseXi(const String& ATypeBase) const {
  if (ATypeBase == kBaseSource) return &FBaseXiSrc;
  if (ATypeBase == kBaseDest) return &FBaseXiDest;
  return nullptr;
}

String TComparateurTableQdr::InfosErreurSource(Cardinal ANumeroSrc) {
  String infos;
  InfosErreur(ANumeroSrc, kBaseSource, infos);
  return infos.empty() ? infos : u"(" + infos + u")";
}

TBaseXiVlq* TComparateurTableVlq::GetBaseXi(const String& ATypeBase) const {
  if (ATypeBase == kBaseSource) return &FBaseXiSrc;
  if (ATypeBase == kBaseDest) return &FBaseXiDest;
  return nullptr;
}

TRef<IComparateurTable> InterfaceComparateur(TComparateurTableQdr& AComparateur) {
  return TRef<IComparateurTable>(static_cast<IComparateurTable*>(&AComparateur));
}

}  // namespace compare
