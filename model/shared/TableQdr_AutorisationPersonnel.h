#pragma once
// Staff rights profiles: one set of rights for the desktop client and one for
// the web client. The web client and the business objects apply them; the
// table only holds them. "Profil 1" is built in: registered after a load with
// AjouterPreExistants and NumeroProfil1, which Vider leaves as it is until
// it is set again.
#include "model/shared/TableQdr_Commun.h"

namespace model::shared {

enum class TypeModeConnectionPersonnel : Byte { MCP_Velmare, MCP_Net };
QUORVEL_DECRIRE_ENUM(TypeModeConnectionPersonnel, MCP_Velmare, MCP_Net)

// The staff form of the absence rights (the teachers' record of the same
// role is TypeAutorisationAbsence).
struct TypeAutorisationAbsencePersonnel {
  bool AutoriserSaisie_Absence = false;
  bool ModifierMotifs_Absence = false;
  bool AutoriserSaisie_AbsenceRepas = false;
  bool AutoriserSaisie_AbsenceInternat = false;
  bool AutoriserSaisie_FeuilleAppel = false;
  bool SaisieSimplifiee_FeuilleAppel = false;
  bool AutoriserEnvoi_Courrier = false;
  bool AutoriserEnvoi_SMS = false;
  friend bool operator==(const TypeAutorisationAbsencePersonnel&, const TypeAutorisationAbsencePersonnel&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationAbsencePersonnel, AutoriserSaisie_Absence, ModifierMotifs_Absence,
                       AutoriserSaisie_AbsenceRepas, AutoriserSaisie_AbsenceInternat, AutoriserSaisie_FeuilleAppel,
                       SaisieSimplifiee_FeuilleAppel, AutoriserEnvoi_Courrier, AutoriserEnvoi_SMS)

struct TypeAutorisationVieEtablissement {
  bool ConsulterActualites = false;
  bool ConsulterAgenda = false;
  bool ConsulterMenus = false;
  friend bool operator==(const TypeAutorisationVieEtablissement&, const TypeAutorisationVieEtablissement&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationVieEtablissement, ConsulterActualites, ConsulterAgenda, ConsulterMenus)

struct TypeRubriqueAutorisation {
  bool SaisieAutorisee = false;
  TypeAutorisationAbsencePersonnel AutAbsence;
  TypeAutorisationVieEtablissement AutVieEtablissement;
  friend bool operator==(const TypeRubriqueAutorisation&, const TypeRubriqueAutorisation&) = default;
};
QUORVEL_DECRIRE_RECORD(TypeRubriqueAutorisation, SaisieAutorisee, AutAbsence, AutVieEtablissement)

using TypeModeAutorisationPersonnel = core::TTableauParEnum<TypeModeConnectionPersonnel, TypeRubriqueAutorisation,
                                                            TypeModeConnectionPersonnel::MCP_Net>;

struct TypeAutorisationPersonnel {
  Cardinal Ident = 0;
  TypeChaineCourte30 Libelle;
  TypeModeAutorisationPersonnel Autorisations{};
};
QUORVEL_DECRIRE_RECORD(TypeAutorisationPersonnel, Ident, Libelle, Autorisations)

class TXiAutorisationPersonnel_Base : public TXiConvention<TypeAutorisationPersonnel> {
 public:
  // The label is cut to 30 units, as stored.
  Cardinal NumeroArticleDeLibelle(const String& ALibelle) {
    return NumeroArticleDe(FIndexParLibelle, &TypeAutorisationPersonnel::Libelle, TypeChaineCourte30(ALibelle));
  }
  TIndex IndexParLibelle() const { return FIndexParLibelle; }

 protected:
  TIndex FIndexParLibelle = CreerIndexSuivant(Unique, {u"Libelle"});  // 2
};

class TXiAutorisationPersonnel : public TAvecArticlesPreExistants<TXiAutorisationPersonnel_Base> {
 public:
  // Entry allowed in both modes, each mode's rights as
  // InitialiserModeAutorisationPersonnel sets them.
  void InitialiserArticle(TypeAutorisationPersonnel& AAutorisation) override;
  // Clears every absence and school-life right of one mode, then grants the
  // mode's defaults: absences, missed meals, roll call and news on the
  // desktop; roll call and news on the web. SaisieAutorisee is kept; a mode
  // past the last changes nothing.
  static void InitialiserModeAutorisationPersonnel(TypeModeAutorisationPersonnel& AArticleSelonConnection,
                                                   TypeModeConnectionPersonnel AModeConnection);

  Cardinal NumeroProfil1() const { return FNumeroProfil1; }
  void SetNumeroProfil1(Cardinal ANumero) {
    OuvrirNiveauDemande();
    FNumeroProfil1 = ANumero;
  }

 protected:
  // A rollback gives NumeroProfil1 back with the built-in set.
  struct TInstantaneProfil : TInstantane {
    Cardinal FNumeroProfil1 = 0;
  };
  std::unique_ptr<objectdb::TInstantaneXi> CreerInstantane() const override {
    return std::make_unique<TInstantaneProfil>();
  }
  void SauverEtat(objectdb::TInstantaneXi& AInstantane) const override;
  void Assign(const objectdb::TInstantaneXi& AInstantane) override;

 private:
  Cardinal FNumeroProfil1 = 0;
};

}  // namespace model::shared

QUORVEL_TABLE_EXTERNE(model::shared::TypeAutorisationPersonnel);
