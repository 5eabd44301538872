#pragma once
// What the competence-framework services' tests share: a product base with
// the six services and the framework tables their proxies name stored;
// rows made through the services; fakes of the product base's services
// that delete the rows they are given (a chosen row refusing); a
// persistence that notes every write of a table and any write that leaves
// two rows of one group with one order; and the framework's rows read
// whole, to compare a base before and after a call.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Evaluation.h"
#include "model/assessment/TableVlq_RelationClassePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveCompetence.h"
#include "model/assessment/TableVlq_RelationEleveElementPilier.h"
#include "model/assessment/TableVlq_RelationElevePilierDeCompetence.h"
#include "model/assessment/TableVlq_RelationEleveSousItem.h"
#include "model/assessment/TableVlq_RelationEvaluationSousItem.h"
#include "platform/Texte.h"
#include "model/queries/BaseXiVlq.h"
#include "model/shared/TableQdr_Competence.h"
#include "model/shared/TableQdr_ElementPilierDeCompetence.h"
#include "model/shared/TableQdr_Palier.h"
#include "model/shared/TableQdr_PilierDeCompetence.h"
#include "model/shared/TableQdr_RelationPalierPilierDeCompetence.h"
#include "model/shared/TableQdr_SousItem.h"
#include "objectdb/BaseJouet_test.h"
#include "services/shared/FauxServices_test.h"
#include "services/shared/ImplServiceQdr_Competence.h"
#include "services/shared/ImplServiceQdr_ElementPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_Palier.h"
#include "services/shared/ImplServiceQdr_PilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_RelationPalierPilierDeCompetence.h"
#include "services/shared/ImplServiceQdr_SousItem.h"
#include "services/shared/LignesContratsQdr.h"
#include "services/shared/RegistreServices.h"

namespace services::shared::essai {

namespace sh = model::shared;
using core::Cardinal;
using core::Integer;
using core::String;
using core::TCardinalDynArray;

struct TCoteReferentiel {
  TCoteReferentiel() {
    Net.SetBaseXi(Base.get());
    Persister(Net, Base.get(), Base->XiPalier(), u"Palier");
    Persister(Net, Base.get(), Base->XiPilierDeCompetence(), u"PilierDeCompetence");
    Persister(Net, Base.get(), Base->XiElementPilierDeCompetence(), u"ElementPilierDeCompetence");
    Persister(Net, Base.get(), Base->XiCompetence(), u"Competence");
    Persister(Net, Base.get(), Base->XiRelationPalierPilierDeCompetence(), u"RelationPalierPilierDeCompetence");
    Persister(Net, Base.get(), Base->XiSousItem(), u"SousItem");
    CreerService<TServicePalier>(&Liste, Base.get(), &Net);
    CreerService<TServiceElementPilierDeCompetence>(&Liste, Base.get(), &Net);
    CreerService<TServiceCompetence>(&Liste, Base.get(), &Net);
    CreerService<TServicePilierDeCompetence>(&Liste, Base.get(), &Net);
    CreerService<TServiceRelationPalierPilierDeCompetence>(&Liste, Base.get(), &Net);
    CreerService<TServiceSousItem>(&Liste, Base.get(), &Net);
  }
  ~TCoteReferentiel() {
    Liste.Vider();
    Net.SetBaseXi(nullptr);
  }
  TCoteReferentiel(const TCoteReferentiel&) = delete;
  TCoteReferentiel& operator=(const TCoteReferentiel&) = delete;

  sh::TXiPalier& Paliers() const { return *Base->XiPalier(); }
  sh::TXiPilierDeCompetence& Piliers() const { return *Base->XiPilierDeCompetence(); }
  sh::TXiElementPilierDeCompetence& Elements() const { return *Base->XiElementPilierDeCompetence(); }
  sh::TXiCompetence& Competences() const { return *Base->XiCompetence(); }
  sh::TXiRelationPalierPilierDeCompetence& Liens() const { return *Base->XiRelationPalierPilierDeCompetence(); }
  sh::TXiSousItem& SousItems() const { return *Base->XiSousItem(); }

  core::TRef<mc::IServicePalier> SPalier() { return mc::Acceder<mc::IServicePalier>(Liste); }
  core::TRef<mc::IServiceElementPilierDeCompetence> SElement() {
    return mc::Acceder<mc::IServiceElementPilierDeCompetence>(Liste);
  }
  core::TRef<mc::IServiceCompetence> SCompetence() { return mc::Acceder<mc::IServiceCompetence>(Liste); }
  core::TRef<mc::IServicePilierDeCompetence> SPilier() { return mc::Acceder<mc::IServicePilierDeCompetence>(Liste); }
  core::TRef<mc::IServiceRelationPalierPilierDeCompetence> SLien() {
    return mc::Acceder<mc::IServiceRelationPalierPilierDeCompetence>(Liste);
  }
  core::TRef<mc::IServiceSousItem> SSousItem() { return mc::Acceder<mc::IServiceSousItem>(Liste); }

  // Rows made through the services; labels, codes and identifiers unique.
  Cardinal Palier(Integer AOrdre) {
    Cardinal n = 0;
    const String s = Suffixe();
    EXPECT_TRUE(core::essai::SansErreur(SPalier()->Creer(u"Palier " + s, u"P" + s, AOrdre, u"A2", false, n)));
    return n;
  }
  Cardinal Pilier(Integer AOrdre) {
    Cardinal n = 0;
    const String s = Suffixe();
    EXPECT_TRUE(core::essai::SansErreur(SPilier()->Creer(u"Pilier " + s, u"Pil" + s, u"PIL" + s, AOrdre,
                                                         mc::TypeOrigineCreationPilier{}, false, n)));
    return n;
  }
  Cardinal Lien(Cardinal APalier, Cardinal APilier, bool AAvecSousItems = true) {
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SLien()->Creer(APalier, APilier, false, AAvecSousItems, false, u"BO", false, n)));
    return n;
  }
  Cardinal Element(Cardinal APilier, Cardinal APalier, Integer AOrdre) {
    Cardinal n = 0;
    const String s = Suffixe();
    EXPECT_TRUE(core::essai::SansErreur(SElement()->Creer(APilier, APalier, AOrdre, u"Element " + s, u"E" + s, false, n)));
    return n;
  }
  Cardinal Competence(Cardinal AElement, Integer AOrdre) {
    Cardinal n = 0;
    const String s = Suffixe();
    EXPECT_TRUE(core::essai::SansErreur(SCompetence()->Creer(AElement, AOrdre, u"Competence " + s, u"C" + s, false, n)));
    return n;
  }
  Cardinal SousItem(Cardinal ACompetence, Integer AOrdre) {
    sh::TypeSousItem s;
    SousItems().InitialiserArticle(s);
    const String suffixe = Suffixe();
    s.NumeroCompetence = ACompetence;
    s.Ordre = AOrdre;
    s.Libelle = u"Sous-item " + suffixe;
    s.IdSousItem = u"S" + suffixe;
    Cardinal n = 0;
    EXPECT_TRUE(core::essai::SansErreur(SSousItem()->CreerSurModele(ContratDe<mc::TypeSousItem>(s), n)));
    return n;
  }
  // Ordre of each row, in the given order.
  template <class X>
  static std::vector<Integer> Ordres(X& ATable, const TCardinalDynArray& ANumeros) {
    std::vector<Integer> r;
    for (const Cardinal n : ANumeros) r.push_back(ATable.Get(n).Ordre);
    return r;
  }

  std::unique_ptr<model::queries::TBaseXiVlq> Base = model::queries::TBaseXiVlq::Creer(0);
  objectdb::jouet::TBaseJouet Net;
  objectdb::TListeProxiesServicesInvocables Liste{false};

 private:
  String Suffixe() { return platform::Utf8VersUtf16(std::to_string(++FCompteur)); }
  int FCompteur = 0;
};

// A fake product service whose SupprimerTableau deletes the rows of ATable
// it is given, as the real one would; the row ARefus raises instead, after
// the rows before it went.
template <class I, class X>
TFauxService& FauxSuppressionTableau(TFauxServices& AFaux, X* ATable, Cardinal ARefus = 0) {
  TFauxService& f = AFaux.Recenser<I>();
  f.Reaction = [ATable, ARefus](const std::string& AOp, void* const* A) {
    if (AOp != "SupprimerTableau") return;
    for (const Cardinal n : *static_cast<const TCardinalDynArray*>(A[1])) {
      if (n == ARefus) throw std::runtime_error("refused");
      ATable->DetruireCS(n);
    }
  };
  return f;
}

// The product base's services the framework's deletions reach, each a fake
// that deletes what it is given.
inline void FauxServicesProduit(TFauxServices& AFaux, model::queries::TBaseXiVlq& ABase) {
  FauxSuppressionTableau<mc::IServiceEvaluation>(AFaux, ABase.XiEvaluation());
  FauxSuppressionTableau<mc::IServiceRelationEvaluationSousItem>(AFaux, ABase.XiRelationEvaluationSousItem());
  FauxSuppressionTableau<mc::IServiceRelationEleveCompetence>(AFaux, ABase.XiRelationEleveCompetence());
  FauxSuppressionTableau<mc::IServiceRelationEleveElementPilier>(AFaux, ABase.XiRelationEleveElementPilier());
  FauxSuppressionTableau<mc::IServiceRelationClassePilierDeCompetence>(AFaux, ABase.XiRelationClassePilierDeCompetence());
  FauxSuppressionTableau<mc::IServiceRelationElevePilierDeCompetence>(AFaux, ABase.XiRelationElevePilierDeCompetence());
  FauxSuppressionTableau<mc::IServiceRelationEleveSousItem>(AFaux, ABase.XiRelationEleveSousItem());
}

// Forwards every write of ATable to its persistence, noting each one and
// those that leave another row of the written row's group with its order.
template <class T>
class TPersistanceOrdres : public objectdb::IPersistanceXi {
 public:
  using TGroupe = std::function<Cardinal(const T&)>;
  TPersistanceOrdres(objectdb::TXiClientServeur<T>& ATable, TGroupe AGroupe)
      : FTable(ATable), FGroupe(std::move(AGroupe)), FAvant(ATable.GetPersistance()) {
    FTable.SetPersistance(this);
  }
  ~TPersistanceOrdres() override { FTable.SetPersistance(FAvant); }
  TPersistanceOrdres(const TPersistanceOrdres&) = delete;
  TPersistanceOrdres& operator=(const TPersistanceOrdres&) = delete;

  Cardinal CreerArticle(void* ARecord) override {
    Verifier(0, *static_cast<const T*>(ARecord));
    return FAvant->CreerArticle(ARecord);
  }
  void ModifierArticle(Cardinal ANumero, void* ARecord) override {
    Verifier(ANumero, *static_cast<const T*>(ARecord));
    Ecritures.emplace_back(ANumero, static_cast<const T*>(ARecord)->Ordre);
    FAvant->ModifierArticle(ANumero, ARecord);
  }
  void DetruireArticle(Cardinal ANumero) override { FAvant->DetruireArticle(ANumero); }

  std::vector<std::pair<Cardinal, Integer>> Ecritures;  // (row, order written)
  std::vector<std::string> Doublons;

 private:
  void Verifier(Cardinal ANumero, const T& AArticle) {
    for (const Cardinal n : FTable.NumerosArticles()) {
      const T autre = FTable.Get(n);
      if (n != ANumero && FGroupe(autre) == FGroupe(AArticle) && autre.Ordre == AArticle.Ordre)
        Doublons.push_back("row " + std::to_string(ANumero) + " written with the order of row " + std::to_string(n) +
                           ": " + std::to_string(AArticle.Ordre));
    }
  }
  objectdb::TXiClientServeur<T>& FTable;
  TGroupe FGroupe;
  objectdb::IPersistanceXi* FAvant;
};

// Every field of a row, to compare rows whole.
inline auto Champs(const sh::TypePalier& p) {
  return std::tuple(p.Ident, p.Libelle, p.Code, p.Ordre, p.EquivalenceCadreEuropeen, p.DepuisXML);
}
inline auto Champs(const sh::TypePilierDeCompetence& p) {
  return std::tuple(p.Ident, p.OrigineCreation, p.Code, p.Libelle, p.LibelleCourt, p.Ordre, p.SousItemAutorise,
                    p.DepuisXML);
}
inline auto Champs(const sh::TypeElementPilierDeCompetence& e) {
  return std::tuple(e.Ident, e.NumeroPilierDeCompetence, e.NumeroPalier, e.Ordre, e.CodeReference, e.Libelle,
                    e.DepuisXML);
}
inline auto Champs(const sh::TypeCompetence& c) {
  return std::tuple(c.Ident, c.NumeroElementPilierDeCompetence, c.Ordre, c.CodeReference, c.Libelle, c.IdCompetence,
                    c.DepuisXML);
}
inline auto Champs(const sh::TypeRelationPalierPilierDeCompetence& l) {
  return std::tuple(l.Ident, l.NumeroPalier, l.NumeroPilierDeCompetence, l.LectureSeule, l.AvecSousItems,
                    l.ReferenceBO, l.AvecValidationDomaine, l.DepuisXML);
}
inline auto Champs(const sh::TypeSousItem& s) {
  return std::tuple(s.Ident, s.NumeroCompetence, s.Libelle, s.Code, s.NumeroProfesseur, s.NumeroPersonnel,
                    s.EstReferenceParBO, s.Ordre, s.Optionnel, s.IdSousItem, s.DepuisXML);
}

// Every row of a table, by number, whole.
template <class X>
using TLignes = std::map<Cardinal, decltype(Champs(std::declval<const typename X::TypeArticle&>()))>;
template <class X>
TLignes<X> Lignes(X& ATable) {
  TLignes<X> r;
  for (const Cardinal n : ATable.NumerosArticles()) r.emplace(n, Champs(ATable.Get(n)));
  return r;
}

// The framework's six tables read whole.
struct TEtatReferentiel {
  explicit TEtatReferentiel(const TCoteReferentiel& C)
      : Paliers(Lignes(C.Paliers())),
        Piliers(Lignes(C.Piliers())),
        Elements(Lignes(C.Elements())),
        Competences(Lignes(C.Competences())),
        Liens(Lignes(C.Liens())),
        SousItems(Lignes(C.SousItems())) {}
  bool operator==(const TEtatReferentiel& o) const {
    return Paliers == o.Paliers && Piliers == o.Piliers && Elements == o.Elements && Competences == o.Competences &&
           Liens == o.Liens && SousItems == o.SousItems;
  }
  TLignes<sh::TXiPalier> Paliers;
  TLignes<sh::TXiPilierDeCompetence> Piliers;
  TLignes<sh::TXiElementPilierDeCompetence> Elements;
  TLignes<sh::TXiCompetence> Competences;
  TLignes<sh::TXiRelationPalierPilierDeCompetence> Liens;
  TLignes<sh::TXiSousItem> SousItems;
};

}  // namespace services::shared::essai
