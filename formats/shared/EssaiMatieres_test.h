#pragma once
// The assembled in-memory shared base, its subject tables and the tables they
// point to (competence pillars, disciplines) named, under the stored base of
// the teachers' tests (the shared registry, the teacher edition's mark), for
// the subjects' tests and fuzz target. The fake services make rows as the
// database server would and keep what they were asked.
#include <stdexcept>
#include <vector>

#include "formats/shared/EssaiPersonnes_test.h"
#include "formats/shared/EssaiProfesseurs_test.h"
#include "formats/shared/NetTableQdr_Matiere.h"

namespace formats::shared::essai {

class TBaseXiMatieres : public TBaseXiEssaiQdr {
  using O = model::shared::TypeOrigineCreationMetaMatiere;

 public:
  TBaseXiMatieres() {
    Piliers = FPilierDeCompetence;
    DisciplinesGEP = FDisciplineGEP;
    Disciplines = FDiscipline;
    SurMatieres = FSurMatiere;
    Metas = FMetaMatiere;
    Matieres = FMatiere;
  }
  // A row under its ident (the next one when 0), as a read would make it.
  template <class Xi, class Row>
  static Cardinal Creer(Xi* ATable, Row ARow) {
    if (ARow.Ident == 0) ARow.Ident = ATable->CompteurIdent() + 1;
    if (ARow.Ident > ATable->CompteurIdent()) ATable->SetCompteurIdent(ARow.Ident);
    return ATable->CreerArticle_Untyped(&ARow);
  }
  Cardinal Pilier(Cardinal AIdent, const String& ACode) {
    ms::TypePilierDeCompetence p;
    p.Ident = AIdent;
    p.Code = ACode;
    return Creer(Piliers, p);
  }
  Cardinal Discipline(Cardinal AIdent, const String& ANom) {
    ms::TypeDiscipline d;
    d.Ident = AIdent;
    d.Nom = ANom;
    return Creer(Disciplines, d);
  }
  // A meta-subject or a subject from its table's initial row.
  Cardinal Meta(Cardinal AIdent, const String& ALibelle, O AOrigine = O::OCMM_Utilisateur) {
    ms::TypeMetaMatiere m;
    Metas->InitialiserArticle(m);
    m.Ident = AIdent;
    m.Libelle = ALibelle;
    m.OrigineCreation = AOrigine;
    return Creer(Metas, m);
  }
  Cardinal Matiere(Cardinal AIdent, const String& ACode, const String& ALibelle, Cardinal AMeta = 0) {
    ms::TypeMatiere m;
    Matieres->InitialiserArticle(m);
    m.Ident = AIdent;
    m.Code = ACode;
    m.Libelle = ALibelle;
    m.NumeroMetaMatiere = AMeta;
    return Creer(Matieres, m);
  }

  ms::TXiPilierDeCompetence* Piliers = nullptr;
  ms::TXiDisciplineGEP* DisciplinesGEP = nullptr;
  ms::TXiDiscipline* Disciplines = nullptr;
  ms::TXiSurMatiere* SurMatieres = nullptr;
  ms::TXiMetaMatiere* Metas = nullptr;
  ms::TXiMatiere* Matieres = nullptr;
};

// A base of AProduit at AVersion (a teacher-edition one when ABrisquet),
// in memory and stored.
struct TMatieresEssai {
  explicit TMatieresEssai(TypeProduitQuorvel AProduit = TypeProduitQuorvel::Tzq_VELMARE,
                          core::TypeVersion AVersion = core::TypeVersion(12, 0, 0, 17), bool ABrisquet = false) {
    Net.Ouvrir(AProduit, AVersion, ABrisquet);
  }
  TNetXiQdr* Table(const String& ANom) { return dynamic_cast<TNetXiQdr*>(Net.GetNetDonneeDuNom(ANom)); }
  std::vector<uint8_t> Ecrire(const String& ANom) {
    auto f = Formateur();
    Table(ANom)->SerialiserTout(f.get(), core::TFSComplet::Format());
    return Octets(*f);
  }
  // Reads a table's section; the error tree's messages, or "" when none.
  String Lire(const String& ANom, const std::vector<uint8_t>& AOctets) {
    core::TMemoryStream flux(AOctets);
    auto f = Formateur(&flux);
    try {
      Table(ANom)->DeserialiserTout(f.get(), core::TFSComplet::Format());
    } catch (objectdb::EExceptionDeserializationNetDonnee& e) {
      return TPersonnesEssai::Arbre(e.GetResultat());
    } catch (objectdb::EExceptionNet& e) {
      return u"Exception : " + e.Message();
    }
    return {};
  }
  TBaseXiMatieres Base;
  TNetBaseProfesseurs Net{Base};
};

// Meta-subjects made as the database server would: from the table's initial
// row, with the label, long label and pillar asked.
class TServiceMetaMatiereEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceMetaMatiere {
 public:
  explicit TServiceMetaMatiereEssai(ms::TXiMetaMatiere* ATable) : FTable(ATable) {}
  [[nodiscard]] TRef<core::IResultat> Creer(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilier,
                                            Cardinal& ANumeroCree) override {
    Libelles.push_back(ALibelle);
    if (EnPanne) throw std::runtime_error("refus");
    ms::TypeMetaMatiere m;
    FTable->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.LibelleLong = ALibelleLong;
    m.NumeroPilierDeCompetence = ANumeroPilier;
    ANumeroCree = TBaseXiMatieres::Creer(FTable, m);
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> CreerSurModele(const model::contracts::TypeMetaMatiere&, Cardinal&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Modifier(Cardinal, const model::contracts::TypeMetaMatiere&, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierLibelle(Cardinal, const String&) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierCouleur(Cardinal, Integer) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurTableau(const core::TCardinalDynArray&, Integer,
                                                             objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierPilierDeCompetence(Cardinal, Cardinal) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> Supprimer(Cardinal) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                                       objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  std::vector<String> Libelles;
  bool EnPanne = false;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceMetaMatiere>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiMetaMatiere* FTable;
};

// Subjects made from the table's initial row; every creation call's
// arguments are kept.
class TServiceMatiereEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceMatiere {
 public:
  struct TAppel {
    String Libelle, Code;
    Cardinal NumeroMetaMatiere;
    Integer Couleur;
    bool AvecSousMatieresParDefaut, AvecInitContraintes;
  };
  explicit TServiceMatiereEssai(ms::TXiMatiere* ATable) : FTable(ATable) {}
  void Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
             bool AAvecSousMatieresParDefaut, Cardinal& ANumeroCree, bool AAvecInitContraintes) override {
    Appels.push_back({ALibelle, ACode, ANumeroMetaMatiere, ACouleur, AAvecSousMatieresParDefaut, AAvecInitContraintes});
    ms::TypeMatiere m;
    FTable->InitialiserArticle(m);
    m.Libelle = ALibelle;
    m.Code = ACode;
    m.NumeroMetaMatiere = ANumeroMetaMatiere;
    m.CouleurMatiere = ACouleur;
    ANumeroCree = TBaseXiMatieres::Creer(FTable, m);
  }
  void CreerSurModele(const model::contracts::TypeMatiere&, Cardinal&, bool) override {}
  void ModifierCode(Cardinal, const String&) override {}
  void ModifierLibelle(Cardinal, const String&) override {}
  void ModifierCodeEtLibelle(Cardinal, const String&, const String&) override {}
  void ModifierLibelleLong(Cardinal, const String&) override {}
  void ModifierCouleur(Cardinal, Integer) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierCouleurTableau(const core::TCardinalDynArray&, Integer,
                                                             objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierEffectifParGroupe(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierEffectifParGroupeTableau(const core::TCardinalDynArray&, Cardinal,
                                                                       objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierDiscipline(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierDisciplineTableau(const core::TCardinalDynArray&, Cardinal,
                                                                objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void ModifierMetaMatiere(Cardinal, Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> ModifierMetaMatiereTableau(const core::TCardinalDynArray&, Cardinal,
                                                                 objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierEstSpecialite(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierEstSpecialiteTableau(const core::TCardinalDynArray&, bool,
                                                                   objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> ModifierEstLVE(Cardinal, bool) override { return {}; }
  [[nodiscard]] TRef<core::IResultat> ModifierEstLVETableau(const core::TCardinalDynArray&, bool,
                                                            objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  void Supprimer(Cardinal) override {}
  [[nodiscard]] TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&,
                                                       objectdb::TypeOptionOperationTableau) override {
    return {};
  }
  [[nodiscard]] TRef<core::IResultat> SupprimerToutes(objectdb::TypeOptionOperationTableau) override { return {}; }
  std::vector<TAppel> Appels;

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceMatiere>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }

 private:
  ms::TXiMatiere* FTable;
};

}  // namespace formats::shared::essai
