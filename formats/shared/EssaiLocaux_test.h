#pragma once
// The assembled in-memory shared base and single-file stored bases over it
// whose premises tables (with the imported rooms they point to), sequence
// tables and weightings are registered through their layout selection, for
// the tests and the fuzz targets; fake site and room services.
#include <cstdint>
#include <exception>
#include <typeindex>
#include <utility>
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/NetTableQdr_GEP.h"
#include "formats/shared/NetTableQdr_EtiquetteCours.h"
#include "formats/shared/NetTableQdr_NatureSupport.h"
#include "formats/shared/NetTableQdr_Salle.h"
#include "formats/shared/NetTableQdr_Sequence.h"

namespace formats::shared::essai {

using P = TypeProduitQuorvel;
using core::TypeVersion;

// Makes the main site from its model under the next ident, as the database
// server would, and keeps the models asked; the other operations do nothing.
class TServiceSiteEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceSite {
 public:
  explicit TServiceSiteEssai(ms::TXiSite* ATable) : FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypeSite& ASite, Cardinal& ANumeroCree) override {
    ms::TypeSite s = CommeArticleContrat<ms::TypeSite>(ASite);
    s.Ident = FTable->CompteurIdent() + 1;
    FTable->SetCompteurIdent(s.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&s);
    Modeles.push_back(s);
  }
  void Creer(const String&, Integer, Cardinal&) override {}
  void ModifierNom(Cardinal, const String&) override {}
  void ModifierCouleur(Cardinal, Integer) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurTableau(const core::TCardinalDynArray&, Integer,
                                                             objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void Supprimer(Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierGenreActivation(model::contracts::TypeGenreActivation) override {}
  void ModifierActivationPause(Cardinal, bool) override {}
  void ModifierPositionPause(Cardinal, Cardinal) override {}
  void ModifierMaxChangementsProfs(Cardinal) override {}
  void ModifierMaxChangementsEleves(Cardinal) override {}
  std::vector<ms::TypeSite> Modeles;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceSite>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiSite* FTable;  // not owned
};

// Makes a room of the name asked under the next ident and counts the calls.
class TServiceSalleEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceSalle {
 public:
  explicit TServiceSalleEssai(ms::TXiSalle* ATable) : FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypeSalle&, Cardinal&) override {}
  void Creer(const String& ANom, Cardinal& ANumeroCree) override {
    ms::TypeSalle s;
    FTable->InitialiserArticle(s);
    s.Ident = FTable->CompteurIdent() + 1;
    s.Nom = ANom;
    FTable->SetCompteurIdent(s.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&s);
    ++Creations;
  }
  void ModifierNom(Cardinal, const String&) override {}
  void ModifierNombreDOccurences(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierNombreDOccurencesTableau(const core::TCardinalDynArray&, Cardinal,
                                                                       objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierCapacite(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierCapaciteTableau(const core::TCardinalDynArray&, Cardinal,
                                                              objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierSite(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierSiteTableau(const core::TCardinalDynArray&, Cardinal,
                                                          objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierSalleGEP(Cardinal, Cardinal) override {}
  void ModifierInfos(Cardinal, const String&) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierInfosTableau(const core::TCardinalDynArray&, const String&,
                                                           objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierEmailResponsable(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(objectdb::TypeOptionOperationTableau) override { return {}; }
  int Creations = 0;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceSalle>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiSalle* FTable;  // not owned
};

// Makes a nature of the label asked under the next ident and keeps the labels.
class TServiceNatureSupportEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceNatureSupport {
 public:
  explicit TServiceNatureSupportEssai(ms::TXiNatureSupport* ATable) : FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypeNatureSupport&, Cardinal&) override {}
  void Creer(const String& ALibelle, Cardinal& ANumeroCree) override {
    ms::TypeNatureSupport n;
    n.Ident = FTable->CompteurIdent() + 1;
    n.Libelle = ALibelle;
    FTable->SetCompteurIdent(n.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&n);
    Libelles.push_back(ALibelle);
  }
  void ModifierLibelle(Cardinal, const String&) override {}
  void Supprimer(Cardinal) override {}
  std::vector<String> Libelles;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceNatureSupport>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiNatureSupport* FTable;  // not owned
};

// Makes a weighting under the next ident and keeps the ratios asked.
class TServicePonderationEssai : public core::TObjetInterfacable, public virtual model::contracts::IServicePonderation {
 public:
  explicit TServicePonderationEssai(ms::TXiPonderation* ATable) : FTable(ATable) {}
  void CreerSurModele(const model::contracts::TypePonderation&, Cardinal&) override {}
  void Creer(double ANumerateur, double ADenominateur, bool ADepuisSTSWEB, Cardinal& ANumeroCree) override {
    ms::TypePonderation p{FTable->CompteurIdent() + 1, ANumerateur, ADenominateur, ADepuisSTSWEB};
    FTable->SetCompteurIdent(p.Ident);
    ANumeroCree = FTable->CreerArticle_Untyped(&p);
    Numerateurs.push_back(ANumerateur);
  }
  void ModifierNumerateur(Cardinal, double) override {}
  void ModifierDenominateur(Cardinal, double) override {}
  void ModifierDepuisSTSWEB(Cardinal, bool) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierDepuisSTSWEBTableau(const core::TCardinalDynArray&, bool,
                                                                  objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierNumerateurDenominateur(Cardinal, double, double) override {}
  void Supprimer(Cardinal) override {}
  std::vector<double> Numerateurs;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServicePonderation>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiPonderation* FTable;  // not owned
};

// One table of a test base: its layout selection, in-memory table and name.
struct TTableSelon {
  TypeClasseNetXi (*Classe)(P, const TypeVersion&);
  std::type_index Type;
  const char16_t* Nom;
};

// A single-file stored base whose tables are those given, each registered
// through its layout selection for the product and version opened.
class TNetBaseSelon : public objectdb::TNetBaseMonoFichier {
 public:
  TNetBaseSelon(TBaseXiEssaiQdr& ABaseXi, std::vector<TTableSelon> ATables)
      : objectdb::TNetBaseMonoFichier(
            +[](objectdb::TNetBase* B) { return std::make_unique<objectdb::TNetControleBase>(B, u".vlq"); },
            core::CreerRef<TListeFormatsEssai>()),
        FTables(std::move(ATables)) {
    SetVersionEcriture(TypeVersion(12, 0, 0, 17));
    SetBaseXi(&ABaseXi);
  }
  ~TNetBaseSelon() override { SetBaseXi(nullptr); }
  void Ouvrir(P AProduit, const TypeVersion& AVersion) {
    DeclarerVersionLue(AProduit, AVersion);
  }
  template <class T>
  T* Table(const String& ANom) {
    return dynamic_cast<T*>(GetNetDonneeDuNom(ANom));
  }

 protected:
  void DeclarerNetDonnees() override {
    for (const TTableSelon& t : FTables)
      EnregistrerNetXi(*this, t.Classe(GetProduitLu(), GetVersion()), t.Type, t.Nom, GetSuffixe(), TypeVersion());
  }

 private:
  std::vector<TTableSelon> FTables;
};

// The premises tables, after the imported rooms they point to.
class TNetBaseLocaux : public TNetBaseSelon {
 public:
  explicit TNetBaseLocaux(TBaseXiEssaiQdr& ABaseXi)
      : TNetBaseSelon(ABaseXi, {{&ClasseNetSalleGEP, typeid(ms::TXiSalleGEP), u"SALLEGEP"},
                                {&ClasseNetSite, typeid(ms::TXiSite), u"SITE"},
                                {&ClasseNetSalle, typeid(ms::TXiSalle), u"SALLE"},
                                {&ClasseNetRelationSalles, typeid(ms::TXiRelationSalles), u"RELATIONSALLES"},
                                {&ClasseNetTrajetSite, typeid(ms::TXiTrajetSite), u"TRAJETSITE"}}) {}
  static constexpr const char16_t* kNoms[] = {u"SITE", u"SALLE", u"RELATIONSALLES", u"TRAJETSITE"};
};

// The lesson labels, the grid's sequences and entries, the natures of post and the weightings.
class TNetBaseSequences : public TNetBaseSelon {
 public:
  explicit TNetBaseSequences(TBaseXiEssaiQdr& ABaseXi)
      : TNetBaseSelon(ABaseXi, {{&ClasseNetEtiquetteCours, typeid(ms::TXiEtiquetteCours), u"ETIQUETTECOURS"},
                                {&ClasseNetSequence, typeid(ms::TXiSequence), u"SEQUENCE"},
                                {&ClasseNetSequenceGrille, typeid(ms::TXiSequenceGrille), u"SEQUENCEGRILLE"},
                                {&ClasseNetNatureSupport, typeid(ms::TXiNatureSupport), u"NATURESUPPORT"},
                                {&ClasseNetPonderation, typeid(ms::TXiPonderation), u"PONDERATION"}}) {}
  static constexpr const char16_t* kNoms[] = {u"ETIQUETTECOURS", u"SEQUENCE", u"SEQUENCEGRILLE", u"NATURESUPPORT",
                                              u"PONDERATION"};
};
}  // namespace formats::shared::essai
