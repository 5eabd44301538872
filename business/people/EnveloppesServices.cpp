#include "business/people/EnveloppesServices.h"

#include "model/assessment/TableVlq_InformationBase.h"
#include "model/assessment/TableVlq_RelationEtablissementLV1.h"
#include "model/contracts/Contrats.h"
#include "model/contracts/EnveloppesBooleennes.h"
#include "model/schoollife/TableVlq_RelationOrientationEtablissement.h"
#include "model/schoollife/TableVlq_RelationSpecialiteOption.h"
#include "model/shared/TableQdr_InternetRelationRepasAliment.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "model/shared/BaseXiUtilisateurs.h"
#include "platform/Crypto.h"

namespace business::people {

namespace {

namespace mc = model::contracts;
using objectdb::TListeProxiesServicesInvocables;
using TOption = objectdb::TypeOptionOperationTableau;

TBaseXiVlq* Courante() { return BaseXiVlqCouranteOuNul(); }
const objectdb::TListeProxiesServicesInvocables* Proxies() { return ProxiesBaseCourante(); }

template <class I, class F>
bool Un(F&& AAppel) {
  return mc::EnveloppeBooleenne<I>(Proxies(), std::forward<F>(AAppel));
}

// ASupprimer is the array operation, called with the array and the option.
template <class I, class F>
bool Tableau(const TCardinalDynArray& ATableau, F ASupprimer) {
  return mc::EnveloppeTableau<I>(Proxies(), ATableau, [&](I& s, const TCardinalDynArray& t, TOption o) {
    return (s.*ASupprimer)(t, o);
  });
}

// The current row of the table that AAcces gives from the current base.
template <class B, class T>
bool SurCourante(T* (B::*AAcces)() const, bool (*ASurNumero)(Cardinal)) {
  const TBaseXiVlq* b = Courante();
  T* t = b ? (b->*AAcces)() : nullptr;
  return t && ASurNumero(t->NumArticleCourant);
}

template <class I, class B, class T, class F>
bool Creation(T* (B::*AAcces)() const, F&& AAppel) {
  const TBaseXiVlq* b = Courante();
  T* t = b ? (b->*AAcces)() : nullptr;
  return t && mc::EnveloppeCreation<I>(b->ListeProxies(), *t, std::forward<F>(AAppel));
}

const mc::TypeCoordonnees& Contrat(const model::shared::TypeCoordonnees& ACoordonnees) {
  // The contract carries the row as the table declares it.
  return reinterpret_cast<const mc::TypeCoordonnees&>(ACoordonnees);
}

// The text of a login or a password for one call: wiped when the call is
// over, whatever it did.
class TSecretDeLAppel {
 public:
  // A short text lives inside the string object, and a move copies it: the
  // source is wiped as well.
  explicit TSecretDeLAppel(String&& ATexte) : FTexte(std::move(ATexte)) { Effacer(ATexte); }
  TSecretDeLAppel(const TSecretDeLAppel&) = delete;
  TSecretDeLAppel& operator=(const TSecretDeLAppel&) = delete;
  ~TSecretDeLAppel() { Effacer(FTexte); }
  const String& Texte() const { return FTexte; }

 private:
  // The whole buffer, terminator included: a decoded text may leave
  // characters beyond its length.
  static void Effacer(String& ATexte) {
    platform::EffacerSecret(ATexte.data(), (ATexte.capacity() + 1) * sizeof(char16_t));
  }
  String FTexte;
};

}  // namespace

bool SupprimerRelationRepasAliment(Cardinal ANumero) {
  return Un<mc::IServiceInternetRelationRepasAliment>(
      [&](mc::IServiceInternetRelationRepasAliment& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationRepasAlimentCourante() {
  return SurCourante(&TBaseXiVlq::XiInternetRelationRepasAliment,
                                                              &SupprimerRelationRepasAliment);
}

bool SupprimerRelationEtablissementLV1(Cardinal ANumero) {
  return Un<mc::IServiceRelationEtablissementLV1>(
      [&](mc::IServiceRelationEtablissementLV1& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationEtablissementLV1Courante() {
  return SurCourante(&TBaseXiVlq::XiRelationEtablissementLV1,
                                                          &SupprimerRelationEtablissementLV1);
}

bool SupprimerRelationOrientationEtablissement(Cardinal ANumero) {
  return Un<mc::IServiceRelationOrientationEtablissement>(
      [&](mc::IServiceRelationOrientationEtablissement& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationOrientationEtablissementCourante() {
  return SurCourante(&TBaseXiVlq::XiRelationOrientationEtablissement,
                                                                  &SupprimerRelationOrientationEtablissement);
}

bool CreerRelationSpecialiteOption(Cardinal ANumeroOption, Cardinal ANumeroSpecialite) {
  return Creation<mc::IServiceRelationSpecialiteOption>(
      &TBaseXiVlq::XiRelationSpecialiteOption, [&](mc::IServiceRelationSpecialiteOption& s, Cardinal& ACree) {
        return s.Creer(ANumeroOption, ANumeroSpecialite, ACree);
      });
}
bool SupprimerRelationSpecialiteOption(Cardinal ANumero) {
  return Un<mc::IServiceRelationSpecialiteOption>(
      [&](mc::IServiceRelationSpecialiteOption& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationSpecialiteOptionCourante() {
  return SurCourante(&TBaseXiVlq::XiRelationSpecialiteOption,
                                                          &SupprimerRelationSpecialiteOption);
}

bool SupprimerToutesLettresEnvoyees() {
  return Un<mc::IServiceLettreEnvoyeeQdr>(
      [](mc::IServiceLettreEnvoyeeQdr& s) { return s.SupprimerToutes(TOption::OOT_ContinuerSiErreur); });
}
bool SupprimerEvenementsInternet(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceInternetEvenement>(ATableau, &mc::IServiceInternetEvenement::SupprimerTableau);
}
bool SupprimerRepasInternet(Cardinal ANumero) {
  return Un<mc::IServiceInternetRepas>([&](mc::IServiceInternetRepas& s) { return s.Supprimer(ANumero); });
}
bool SupprimerAbsencesRessource(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceAbsenceRessource>(ATableau, &mc::IServiceAbsenceRessource::SupprimerTableau);
}

bool ModifierAutorisationPersonnel(Cardinal ANumeroPersonnel, Cardinal ANumeroAutorisation) {
  return Un<mc::IServicePersonnel>(
      [&](mc::IServicePersonnel& s) { return s.ModifierAutorisation(ANumeroPersonnel, ANumeroAutorisation); });
}
bool ModifierCoordonneesPersonnel(Cardinal ANumeroPersonnel, const model::shared::TypeCoordonnees& ACoordonnees) {
  return Un<mc::IServicePersonnel>(
      [&](mc::IServicePersonnel& s) { return s.ModifierCoordonnees(ANumeroPersonnel, Contrat(ACoordonnees)); });
}
bool ModifierLoginCASPersonnel(Cardinal ANumeroPersonnel, const core::TypeLoginCrypte& ALoginCAS) {
  return Un<mc::IServicePersonnel>([&](mc::IServicePersonnel& s) {
    return s.ModifierLoginCAS(ANumeroPersonnel, mc::ArgumentContrat(ALoginCAS));
  });
}
bool ModifierCoordonneesInspecteur(Cardinal ANumero, const model::shared::TypeCoordonnees& ACoordonnees) {
  return Un<mc::IServiceInspecteurPedagogique>(
      [&](mc::IServiceInspecteurPedagogique& s) { return s.ModifierCoordonnees(ANumero, Contrat(ACoordonnees)); });
}
bool ModifierLoginCASInspecteur(Cardinal ANumero, const core::TypeLoginCrypte& ALoginCAS) {
  return Un<mc::IServiceInspecteurPedagogique>([&](mc::IServiceInspecteurPedagogique& s) {
    return s.ModifierLoginCAS(ANumero, mc::ArgumentContrat(ALoginCAS));
  });
}

bool SupprimerInfosBasesProfesseurs(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceBasesProfesseurs>(ATableau, &mc::IServiceBasesProfesseurs::SupprimerTableauInfosBaseProf);
}
bool SupprimerCorrespondances(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceCorrespondance>(ATableau, &mc::IServiceCorrespondance::SupprimerTableau);
}
bool SupprimerDispenses(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceDispense>(ATableau, &mc::IServiceDispense::SupprimerTableau);
}

bool CreerInformationBase(mc::TypeGenreProvenance AProvenanceInfo, const core::TypeChaineCourte12& ACodeImport,
                          TDateTime ADate) {
  return Creation<mc::IServiceInformationBase>(
      &TBaseXiVlq::XiInformationBase, [&](mc::IServiceInformationBase& s, Cardinal& ACree) {
        return s.Creer(AProvenanceInfo, ACodeImport.VersChaine(), ADate, ACree);
      });
}
bool SupprimerInformationBase(Cardinal ANumero) {
  return Un<mc::IServiceInformationBase>([&](mc::IServiceInformationBase& s) { return s.Supprimer(ANumero); });
}

bool SupprimerInfosDiverses(Cardinal ANumero) {
  return Un<mc::IServiceInternetInfosDiverses>(
      [&](mc::IServiceInternetInfosDiverses& s) { return s.Supprimer(ANumero); });
}
bool SupprimerRelationsActualitePublic(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceInternetRelationActualitePublic>(
      ATableau, &mc::IServiceInternetRelationActualitePublic::SupprimerTableauRelations);
}
bool SupprimerRelationsEvenementPublic(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceInternetRelationEvenementPublic>(
      ATableau, &mc::IServiceInternetRelationEvenementPublic::SupprimerTableauRelations);
}
bool SupprimerReponsesQuestionnaire(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceInternetReponseQuest>(ATableau, &mc::IServiceInternetReponseQuest::SupprimerTableau);
}
bool SupprimerMotifsAbsenceRessource(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceMotifAbsenceRessource>(ATableau, &mc::IServiceMotifAbsenceRessource::SupprimerTableau);
}
bool SupprimerEvaluations(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceEvaluation>(ATableau, &mc::IServiceEvaluation::SupprimerTableau);
}
bool SupprimerOffresDeStage(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceOffreDeStage>(ATableau, &mc::IServiceOffreDeStage::SupprimerTableau);
}
bool SupprimerRelationPeriodeNotationEleve(Cardinal ANumero) {
  return Un<mc::IServiceRelationPeriodeNotationEleve>(
      [&](mc::IServiceRelationPeriodeNotationEleve& s) { return s.Supprimer(ANumero); });
}
bool SupprimerSessionsDeStage(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceSessionDeStage>(ATableau, &mc::IServiceSessionDeStage::SupprimerTableau);
}

bool ModifierLoginCASResponsable(Cardinal ANumeroResponsable, const core::TypeLoginCrypte& ALogin) {
  return Un<mc::IServiceResponsable>([&](mc::IServiceResponsable& s) {
    const TSecretDeLAppel hexa(mc::ArgumentContrat(ALogin));
    return s.ModifierLoginCAS(ANumeroResponsable, hexa.Texte());
  });
}

bool SupprimerResponsablesTableau(const TCardinalDynArray& ATableau) {
  return Tableau<mc::IServiceResponsable>(ATableau, &mc::IServiceResponsable::SupprimerTableau);
}

bool ModifierMotDePasseInternetProfesseur(Cardinal ANumeroProfesseur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                          bool AMasquer) {
  return Un<mc::IServiceProfesseur>([&](mc::IServiceProfesseur& s) {
    const TSecretDeLAppel clair(core::MotDePasseCrypteVersChaine(AMotDePasse));
    s.ModifierMotDePasseInternet(ANumeroProfesseur, clair.Texte(), AMasquer);
  });
}

bool ModifierLoginInternetProfesseur(Cardinal ANumeroProfesseur, const core::TypeLoginCrypte& ALogin) {
  return Un<mc::IServiceProfesseur>([&](mc::IServiceProfesseur& s) {
    const TSecretDeLAppel clair(core::LoginCrypteVersChaine(ALogin));
    s.ModifierLoginInternet(ANumeroProfesseur, clair.Texte());
  });
}

bool ModifierLoginCASProfesseur(Cardinal ANumeroProfesseur, const core::TypeLoginCrypte& ALogin) {
  return Un<mc::IServiceProfesseur>([&](mc::IServiceProfesseur& s) {
    const TSecretDeLAppel hexa(mc::ArgumentContrat(ALogin));
    return s.ModifierLoginCAS(ANumeroProfesseur, hexa.Texte());
  });
}

bool ModifierMotDePasseBrisquetProfesseur(Cardinal ANumeroProfesseur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                          bool AMasquer) {
  return Un<mc::IServiceProfesseur>([&](mc::IServiceProfesseur& s) {
    const TSecretDeLAppel hexa(core::MotDePasseCrypteVersHexa(AMotDePasse));
    s.ModifierMotDePasseBrisquet(ANumeroProfesseur, hexa.Texte(), AMasquer);
  });
}

bool ModifierMotDePasseUtilisateur(Cardinal ANumeroUtilisateur, const core::TypeMotDePasseCrypte& AMotDePasse,
                                   bool AForcer) {
  try {
    model::shared::TBaseXiUtilisateurs* uti = BaseUtilisateurs();
    const model::shared::TXiUtilisateur* utilisateurs = uti ? uti->XiUtilisateur() : nullptr;
    model::shared::TypeUtilisateur u;
    const bool existe = utilisateurs && utilisateurs->TryGet(ANumeroUtilisateur, u);
    // Only the flag is wanted from the row: its stored password goes at once.
    platform::EffacerSecret(&u.MotDePasse, sizeof u.MotDePasse);
    if (!existe || !(AForcer || u.MDPModifiable)) return false;
    return mc::EnveloppeBooleenne<mc::IServiceUtilisateur>(uti->ListeProxies(), [&](mc::IServiceUtilisateur& s) {
      s.ModifierMotDePasse(ANumeroUtilisateur, AMotDePasse);
    });
  } catch (...) {
    return false;
  }
}

bool ForcerMotDePasseUtilisateur(Cardinal ANumeroUtilisateur, const core::TypeMotDePasseCrypte& AMotDePasse) {
  return ModifierMotDePasseUtilisateur(ANumeroUtilisateur, AMotDePasse, true);
}

}  // namespace business::people
