#include "services/shared/ImplServiceQdr_AutorisationPersonnel.h"

#include "core/ExceptionsRTL.h"
#include "model/shared/TableQdr_AutorisationPersonnel.h"
#include "model/shared/TableQdr_Personnel.h"
#include "services/shared/EnregistrementsPersonnels.h"

namespace services::shared {

using model::shared::TypeAutorisationPersonnel;
using model::shared::TypeModeConnectionPersonnel;
using model::shared::TypeRubriqueAutorisation;

namespace {

model::shared::TXiAutorisationPersonnel& Table(objectdb::TBaseXi* ABase) {
  return *BaseQdr(ABase).XiAutorisationPersonnel();
}

// The mode's element of rights changed by AChanger, read and written back
// without the modifiability check: the built-in profile takes rights too.
// A mode the table has no element for is refused.
template <class F>
[[nodiscard]] TRef<core::IResultat> ModifierRubrique(objectdb::TBaseXi* ABase, Cardinal ANumero, mc::TypeModeConnectionPersonnel AMode,
                                                     F&& AChanger) {
  const auto mode = Enumere<TypeModeConnectionPersonnel>(AMode);
  if (mode > TypeModeConnectionPersonnel::MCP_Net) throw core::EConvertError("Mode de connexion incorrect");
  ModifierArticle(Table(ABase), ANumero,
                  [&](TypeAutorisationPersonnel& a) { std::forward<F>(AChanger)(a.Autorisations[mode], a); });
  return {};
}

using TAbs = model::shared::TypeAutorisationAbsencePersonnel;
using TVie = model::shared::TypeAutorisationVieEtablissement;

template <bool TAbs::*Champ>
[[nodiscard]] TRef<core::IResultat> Absence(objectdb::TBaseXi* ABase, Cardinal ANumero, mc::TypeModeConnectionPersonnel AMode,
                                            bool AValeur) {
  return ModifierRubrique(ABase, ANumero, AMode,
                          [&](TypeRubriqueAutorisation& r, TypeAutorisationPersonnel&) { r.AutAbsence.*Champ = AValeur; });
}
template <bool TVie::*Champ>
[[nodiscard]] TRef<core::IResultat> VieEtablissement(objectdb::TBaseXi* ABase, Cardinal ANumero,
                                                     mc::TypeModeConnectionPersonnel AMode, bool AValeur) {
  return ModifierRubrique(ABase, ANumero, AMode, [&](TypeRubriqueAutorisation& r, TypeAutorisationPersonnel&) {
    r.AutVieEtablissement.*Champ = AValeur;
  });
}

}  // namespace

TRef<core::IResultat> TServiceAutorisationPersonnel::CreerSurModele(
    const mc::TypeAutorisationPersonnel& AAutorisationPersonnel, Cardinal& ANumeroCree) {
  ANumeroCree = shared::CreerSurModele(Table(FBaseXiQDR), LigneQdrDe<TypeAutorisationPersonnel>(AAutorisationPersonnel));
  return {};
}

TRef<core::IResultat> TServiceAutorisationPersonnel::Creer(const String& ALibelle, Cardinal& ANumeroCree) {
  ANumeroCree = CreerArticle(Table(FBaseXiQDR), [&](TypeAutorisationPersonnel& a) { a.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceAutorisationPersonnel::Modifier(
    Cardinal ANumeroAutorisationPersonnel, const mc::TypeAutorisationPersonnel& AAutorisationPersonnel) {
  ModifierEnregistrement(Table(FBaseXiQDR), ANumeroAutorisationPersonnel,
                         LigneQdrDe<TypeAutorisationPersonnel>(AAutorisationPersonnel));
  return {};
}

TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierLibelle(Cardinal ANumeroAutorisationPersonnel,
                                                                     const String& ALibelle) {
  ModifierArticleModifiable(Table(FBaseXiQDR), ANumeroAutorisationPersonnel,
                            [&](TypeAutorisationPersonnel& a) { a.Libelle = ALibelle; });
  return {};
}

TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierSaisieAutorisee(Cardinal ANumero, TMode AModeConnection,
                                                                             bool AValeur) {
  return ModifierRubrique(FBaseXiQDR, ANumero, AModeConnection,
                          [&](TypeRubriqueAutorisation& r, TypeAutorisationPersonnel& a) {
                            if (!AValeur) {
                              r = {};
                              return;
                            }
                            r.SaisieAutorisee = true;
                            model::shared::TXiAutorisationPersonnel::InitialiserModeAutorisationPersonnel(
                                a.Autorisations, Enumere<TypeModeConnectionPersonnel>(AModeConnection));
                          });
}

TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisieAbsence(Cardinal ANumero,
                                                                                               TMode AModeConnection,
                                                                                               bool AValeur) {
  return ModifierRubrique(FBaseXiQDR, ANumero, AModeConnection,
                          [&](TypeRubriqueAutorisation& r, TypeAutorisationPersonnel&) {
                            r.AutAbsence.AutoriserSaisie_Absence = AValeur;
                            if (AValeur) return;
                            r.AutAbsence.ModifierMotifs_Absence = false;
                            r.AutAbsence.AutoriserSaisie_AbsenceRepas = false;
                            r.AutAbsence.AutoriserSaisie_AbsenceInternat = false;
                          });
}

TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserSaisie_FeuilleAppel(
    Cardinal ANumero, TMode AModeConnection, bool AValeur) {
  return ModifierRubrique(FBaseXiQDR, ANumero, AModeConnection,
                          [&](TypeRubriqueAutorisation& r, TypeAutorisationPersonnel&) {
                            r.AutAbsence.AutoriserSaisie_FeuilleAppel = AValeur;
                            if (!AValeur) r.AutAbsence.SaisieSimplifiee_FeuilleAppel = false;
                          });
}

TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_SaisieSimplifiee(Cardinal ANumero,
                                                                                         TMode AModeConnection,
                                                                                         bool AValeur) {
  return Absence<&TAbs::SaisieSimplifiee_FeuilleAppel>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierMotifs(Cardinal ANumero,
                                                                                       TMode AModeConnection,
                                                                                       bool AValeur) {
  return Absence<&TAbs::ModifierMotifs_Absence>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesRepas(Cardinal ANumero,
                                                                                              TMode AModeConnection,
                                                                                              bool AValeur) {
  return Absence<&TAbs::AutoriserSaisie_AbsenceRepas>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_ModifierAbsencesInternat(
    Cardinal ANumero, TMode AModeConnection, bool AValeur) {
  return Absence<&TAbs::AutoriserSaisie_AbsenceInternat>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiCourrier(Cardinal ANumero,
                                                                                               TMode AModeConnection,
                                                                                               bool AValeur) {
  return Absence<&TAbs::AutoriserEnvoi_Courrier>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutAbsence_AutoriserEnvoiSMS(Cardinal ANumero,
                                                                                          TMode AModeConnection,
                                                                                          bool AValeur) {
  return Absence<&TAbs::AutoriserEnvoi_SMS>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterActualites(
    Cardinal ANumero, TMode AModeConnection, bool AValeur) {
  return VieEtablissement<&TVie::ConsulterActualites>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterMenus(
    Cardinal ANumero, TMode AModeConnection, bool AValeur) {
  return VieEtablissement<&TVie::ConsulterMenus>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}
TRef<core::IResultat> TServiceAutorisationPersonnel::ModifierAutVieEtablissement_ConsulterAgenda(
    Cardinal ANumero, TMode AModeConnection, bool AValeur) {
  return VieEtablissement<&TVie::ConsulterAgenda>(FBaseXiQDR, ANumero, AModeConnection, AValeur);
}

TRef<core::IResultat> TServiceAutorisationPersonnel::Supprimer(Cardinal ANumeroAutorisationPersonnel) {
  const Cardinal n = ANumeroAutorisationPersonnel;
  auto& table = Table(FBaseXiQDR);
  SupprimerArticle(*this, table, n, [&] {
    table.VerifierReference(n, false);
    const Cardinal profil1 = table.NumeroProfil1();
    for (const Cardinal p : BaseQdr(FBaseXiQDR).XiPersonnel()->NumerosArticlesDAutorisationNumero(n))
      LeverSiErreur(mc::Acceder<mc::IServicePersonnel>(*FListeProxies)->ModifierAutorisation(p, profil1));
  });
  return {};
}

TRef<core::IResultat> TServiceAutorisationPersonnel::SupprimerTableau(
    const core::TCardinalDynArray& ATableauAutorisationsPersonnel, objectdb::TypeOptionOperationTableau AOption) {
  return shared::SupprimerTableau(Table(FBaseXiQDR), ATableauAutorisationsPersonnel, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::shared
