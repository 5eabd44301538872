#pragma once
// Data services for the tests of the people tables: every operation
// succeeds and does nothing; a test overrides the ones it watches.
#include "model/contracts/Contrats.h"

namespace model::contracts::essai {

class TServicePersonnelEssai : public core::TObjetInterfacable, public virtual model::contracts::IServicePersonnel {
 public:
  TServicePersonnelEssai() : core::TObjetInterfacable() {}
  [[nodiscard]] core::TRef<core::IResultat> Creer(const core::String&, const core::String&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> CreerEntierement(TypeOrigineCreationPersonnel, const core::String&, const core::String&, core::Cardinal, core::Cardinal, core::Cardinal, core::Cardinal, core::Cardinal, core::Cardinal, bool, bool, bool, bool, bool, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierCivilite(core::Cardinal, core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierCiviliteTableau(const core::TCardinalDynArray&, core::Cardinal, objectdb::TypeOptionOperationTableau) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNom(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPrenom(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierFonction(core::Cardinal, core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierFonctionTableau(const core::TCardinalDynArray&, core::Cardinal, objectdb::TypeOptionOperationTableau) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutorisation(core::Cardinal, core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutorisationTableau(const core::TCardinalDynArray&, core::Cardinal, objectdb::TypeOptionOperationTableau) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutoriseSanction(core::Cardinal, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierPresidentConseil(core::Cardinal, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierCoordonnees(core::Cardinal, const TypeCoordonnees&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAuthentifiant(core::Cardinal, const TypeAuthentifiant&, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAuthentifiantCAS(core::Cardinal, const TypeAuthentifiant&, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginCAS(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDestinataireInfosGenerales(core::Cardinal, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierDestinataireInfosParent(core::Cardinal, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLoginSelonModeTableau(const core::TCardinalDynArray&, TypeModeCalculLogin, objectdb::TypeOptionOperationTableau) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> AffecterMotDePasseAleatoireTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServicePersonnel>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceAutorisationPersonnelEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceAutorisationPersonnel {
 public:
  TServiceAutorisationPersonnelEssai() : core::TObjetInterfacable() {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const TypeAutorisationPersonnel&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Creer(const core::String&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Modifier(core::Cardinal, const TypeAutorisationPersonnel&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLibelle(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSaisieAutorisee(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_AutoriserSaisieAbsence(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_SaisieSimplifiee(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_ModifierMotifs(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_ModifierAbsencesRepas(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_ModifierAbsencesInternat(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_AutoriserEnvoiCourrier(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutAbsence_AutoriserEnvoiSMS(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterActualites(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterMenus(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierAutVieEtablissement_ConsulterAgenda(core::Cardinal, TypeModeConnectionPersonnel, bool) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceAutorisationPersonnel>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceFonctionPersonnelEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceFonctionPersonnel {
 public:
  TServiceFonctionPersonnelEssai() : core::TObjetInterfacable() {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const TypeFonctionPersonnel&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Creer(const core::String&, TypeGenreFonctionPersonnel, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierNom(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierGenre(core::Cardinal, TypeGenreFonctionPersonnel) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceFonctionPersonnel>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceFonctionProfEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceFonctionProf {
 public:
  TServiceFonctionProfEssai() : core::TObjetInterfacable() {}
  void CreerSurModele(const TypeFonctionProf&, core::Cardinal&) override {}
  void Creer(TypeOrigineCreationFonctionProf, const core::String&, core::Cardinal&) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void Supprimer(core::Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceFonctionProf>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceGradeEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceGrade {
 public:
  TServiceGradeEssai() : core::TObjetInterfacable() {}
  void CreerSurModele(const TypeGrade&, core::Cardinal&) override {}
  void Creer(const core::String&, core::Cardinal&) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void Supprimer(core::Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceGrade>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceModaliteAffectationEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceModaliteAffectation {
 public:
  TServiceModaliteAffectationEssai() : core::TObjetInterfacable() {}
  void CreerSurModele(const TypeModaliteAffectation&, core::Cardinal&) override {}
  void Creer(const core::String&, core::Cardinal&) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void Supprimer(core::Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceModaliteAffectation>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceModaliteServiceEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceModaliteService {
 public:
  TServiceModaliteServiceEssai() : core::TObjetInterfacable() {}
  void CreerSurModele(const TypeModaliteService&, core::Cardinal&) override {}
  void Creer(const core::String&, core::Cardinal&) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void Supprimer(core::Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceModaliteService>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceStatutEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceStatut {
 public:
  TServiceStatutEssai() : core::TObjetInterfacable() {}
  void CreerSurModele(const TypeStatut&, core::Cardinal&) override {}
  void Creer(const core::String&, TypeStatutProfesseur, TypeOrigineCreationStatutProfesseur, core::Cardinal&) override {}
  void ModifierLibelle(core::Cardinal, const core::String&) override {}
  void ModifierStatut(core::Cardinal, TypeStatutProfesseur) override {}
  void Supprimer(core::Cardinal) override {}

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceStatut>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

class TServiceAutorisationProfesseurEssai : public core::TObjetInterfacable, public virtual model::contracts::IServiceAutorisationProfesseur {
 public:
  TServiceAutorisationProfesseurEssai() : core::TObjetInterfacable() {}
  [[nodiscard]] core::TRef<core::IResultat> CreerSurModele(const TypeAutorisationProfesseur&, core::Cardinal&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierSurModele(core::Cardinal, const TypeAutorisationProfesseur&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> ModifierLibelle(core::Cardinal, const core::String&) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> Supprimer(core::Cardinal) override { return {}; }
  [[nodiscard]] core::TRef<core::IResultat> SupprimerTableau(const core::TCardinalDynArray&, objectdb::TypeOptionOperationTableau) override { return {}; }

 protected:
  bool GetInterfacePropre(const core::TGUID& AIID, void** AObjet) override {
    return Offrir<model::contracts::IServiceAutorisationProfesseur>(this, AIID, AObjet) ||
           core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
  }
};

}  // namespace model::contracts::essai
