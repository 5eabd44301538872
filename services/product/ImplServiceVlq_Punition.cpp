#include "services/product/ImplServiceVlq_Punition.h"

#include "business/people/VlqElementDossier.h"
#include "business/people/VlqObjetDossier.h"
#include "business/people/VlqPunition.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_NaturePunition.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "services/product/ImplServiceVlq_EleveRelations.h"
#include "services/product/LignesContrats.h"

namespace services::product {

namespace sl = model::schoollife;
namespace bp = business::people;
using core::TCardinalDynArray;
using shared::Cascade;
using shared::kSupprimerTableau;

namespace {

sl::TXiPunition& Table(objectdb::TBaseXi* ABase) { return *BaseVlq(ABase).XiPunition(); }

constexpr auto kGenrePunition = sl::TypeGenreElementDossier::GE_Punition;

// Minutes of a punishment as the fraction of a day a session lasts.
constexpr double kMinutesParJour = 1440.0;

}  // namespace

void TServicePunition::CreerDossier(Cardinal ANumeroPunition, Cardinal ANumeroObjetDossier) {
  Cardinal cree = 0;
  core::LeverSiErreur(mc::Acceder<mc::IServiceDossier>(*FListeProxies)
                          ->CreerPourElementDeGenre(static_cast<mc::TypeGenreElementDossier>(kGenrePunition),
                                                    ANumeroPunition, ANumeroObjetDossier, cree));
}

void TServicePunition::RetirerDesDossiers(Cardinal ANumeroPunition) {
  TCardinalDynArray elements, dossiers;
  {
    TBaseCouranteDuService courante(FBaseXiVlq);
    bp::ElementsEtDossiersDeLaPunition(elements, dossiers, ANumeroPunition);
  }
  Cascade<mc::IServiceElementDossier>(*FListeProxies, elements, kSupprimerTableau);
  Cascade<mc::IServiceDossier>(*FListeProxies, dossiers, kSupprimerTableau);
}

TServicePunition::TResultat TServicePunition::CreerSurModele(const mc::TypePunition& APunition,
                                                             bool AffecterDureeSelonCours, Cardinal& ANumeroCree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  ANumeroCree = shared::EnTransaction(*this, [&] {
    sl::TXiPunition& t = *b.XiPunition();
    sl::TypePunition p = LigneDe<sl::TypePunition>(APunition);
    t.ExceptionSurReferencesInvalides(p);
    TBaseCouranteDuService courante(FBaseXiVlq);
    if (AffecterDureeSelonCours) bp::AffecterMatiereEtDureeSelonCours(p);
    p.NumeroLettreType = b.XiNaturePunition()->NumeroLettreTypeDeNaturePunitionNumero(p.NumeroNaturePunition);
    p.NumeroSMSType = b.XiNaturePunition()->NumeroSMSTypeDeNaturePunitionNumero(p.NumeroNaturePunition);
    const Cardinal n = shared::CreerSurModele(t, p);
    if (p.NumeroObjetDossier != 0 && bp::ObjetDePunitionExigeUnDossier(n)) CreerDossier(n, p.NumeroObjetDossier);
    Cardinal seance = 0;
    core::LeverSiErreur(mc::Acceder<mc::IServiceProgrammationPunition>(*FListeProxies)->Creer(n, seance));
    return n;
  });
  return {};
}

TServicePunition::TResultat TServicePunition::Modifier(Cardinal ANumeroPunition, const mc::TypePunition& APunition) {
  shared::ModifierEnregistrement(Table(FBaseXiVlq), ANumeroPunition, LigneDe<sl::TypePunition>(APunition));
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierNature(Cardinal ANumeroPunition,
                                                             Cardinal ANumeroNaturePunition) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.NumeroNaturePunition = ANumeroNaturePunition; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierObjetDossier(Cardinal ANumeroPunition,
                                                                   Cardinal ANumeroObjetDossier) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    b.XiObjetDossier()->VerifierReference(ANumeroObjetDossier, true);
    sl::TypePunition p = Table(FBaseXiVlq).Get(ANumeroPunition);
    const Cardinal ancien = p.NumeroObjetDossier;
    p.NumeroObjetDossier = ANumeroObjetDossier;
    Table(FBaseXiVlq).ModifierCS(ANumeroPunition, p);

    TBaseCouranteDuService courante(FBaseXiVlq);
    const bool obligatoire = bp::ObjetDossierExigeUnDossier(ANumeroObjetDossier);
    const bool enDossier = bp::ElementEstDansUnDossier(kGenrePunition, ANumeroPunition);
    TCardinalDynArray numeros;
    if (enDossier && obligatoire) {
      bp::DossiersDElementDObjet(numeros, ANumeroPunition, kGenrePunition, ancien);
      Cascade<mc::IServiceDossier>(*FListeProxies, numeros, [&](mc::IServiceDossier& s, const TCardinalDynArray& t) {
        core::LeverSiErreur(s.ModifierObjetDeTableau(t, ANumeroObjetDossier, shared::kAnnulerSiErreur));
      });
    } else if (enDossier) {
      bp::DossiersDElementAElementUnique(numeros, ANumeroPunition, kGenrePunition);
      Cascade<mc::IServiceDossier>(*FListeProxies, numeros, kSupprimerTableau);
      numeros.clear();
      bp::ElementsDElementDansDossierPartage(numeros, ANumeroPunition, kGenrePunition);
      Cascade<mc::IServiceElementDossier>(*FListeProxies, numeros, kSupprimerTableau);
    } else if (obligatoire) {
      CreerDossier(ANumeroPunition, bp::NumeroObjetDossierDePunitionNumero(ANumeroPunition));
    }
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierLettreType(Cardinal ANumeroPunition,
                                                                 Cardinal ANumeroLettreType) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.NumeroLettreType = ANumeroLettreType; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierSMSType(Cardinal ANumeroPunition, Cardinal ANumeroSMSType) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.NumeroSMSType = ANumeroSMSType; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierLettreTypeTableau(const TNumeros& ATableauPunitions,
                                                                        Cardinal ANumeroLettreType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauPunitions, AOption,
                                 [&](Cardinal n) { return ModifierLettreType(n, ANumeroLettreType); });
}

TServicePunition::TResultat TServicePunition::ModifierSMSTypeTableau(const TNumeros& ATableauPunitions,
                                                                     Cardinal ANumeroSMSType, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauPunitions, AOption,
                                 [&](Cardinal n) { return ModifierSMSType(n, ANumeroSMSType); });
}

TServicePunition::TResultat TServicePunition::ModifierPlaceExclusion(Cardinal ANumeroPunition, Cardinal APlace) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPunition, [&](sl::TypePunition& p) {
    p.PlaceExclusion = APlace;
    TBaseCouranteDuService courante(FBaseXiVlq);
    bp::AffecterMatiereEtDureeSelonCours(p);
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierDuree(Cardinal ANumeroPunition, Cardinal ADuree) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  shared::EnTransaction(*this, [&] {
    sl::TXiPunition& t = *b.XiPunition();
    sl::TypePunition p = t.Get(ANumeroPunition);
    p.DureePunition = ADuree;
    t.ModifierCS(ANumeroPunition, p);
    if (p.RetenueMultiple || t.GenrePunition(ANumeroPunition) != sl::TypeGenrePunition::GP_Retenues) return;
    const TCardinalDynArray seances = b.XiProgrammationPunition()->NumerosArticlesDePunitionNumero(ANumeroPunition);
    if (seances.size() != 1) return;
    core::LeverSiErreur(mc::Acceder<mc::IServiceProgrammationPunition>(*FListeProxies)
                            ->ModifierDureeExecution(seances[0], ADuree / kMinutesParJour));
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierPlaceEtDureeExclusion(Cardinal ANumeroPunition,
                                                                            Cardinal APlace, Cardinal ADuree) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition, [&](sl::TypePunition& p) {
    p.PlaceExclusion = APlace;
    p.DureePunition = ADuree;
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierDateDemande(Cardinal ANumeroPunition, core::TDateTime ADate) {
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPunition, [&](sl::TypePunition& p) {
    p.DateDemande = ADate;
    TBaseCouranteDuService courante(FBaseXiVlq);
    bp::DeplacerExclusionALaDate(p, ADate);
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierCommentaireDemande(Cardinal ANumeroPunition,
                                                                         const core::String& ACommentaire) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.CommentaireDemande = ACommentaire; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierCirconstance(Cardinal ANumeroPunition,
                                                                   const core::String& ACirconstance) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.Circonstance = ACirconstance; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierRetenueMultiple(Cardinal ANumeroPunition,
                                                                      bool ARetenueMultiple) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.RetenueMultiple = ARetenueMultiple; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierDemandeurs(Cardinal ANumeroPunition,
                                                                 Cardinal ANumeroPersonnelDemandeur,
                                                                 Cardinal ANumeroProfesseurDemandeur) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  b.XiPersonnel()->VerifierReference(ANumeroPersonnelDemandeur, true);
  b.XiProfesseur()->VerifierReference(ANumeroProfesseurDemandeur, true);
  shared::ModifierArticle(Table(FBaseXiVlq), ANumeroPunition, [&](sl::TypePunition& p) {
    p.NumeroPersonnelDemandeur = ANumeroPersonnelDemandeur;
    p.NumeroProfesseurDemandeur = ANumeroProfesseurDemandeur;
    // From the record as it will be: the stored one still names the
    // former requesting teacher, whose subject would stay.
    TBaseCouranteDuService courante(FBaseXiVlq);
    p.NumeroMatiere = bp::MatiereDePunition(p);
  });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierEtatLettreEnvoyee(Cardinal ANumeroPunition,
                                                                        bool ALettreEnvoyee) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.LettreEnvoyee = ALettreEnvoyee; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierEtatLettreEnvoyeeDuTableau(const TNumeros& ATableauPunitions,
                                                                                 bool ALettreEnvoyee,
                                                                                 TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauPunitions, AOption,
                                 [&](Cardinal n) { return ModifierEtatLettreEnvoyee(n, ALettreEnvoyee); });
}

TServicePunition::TResultat TServicePunition::ModifierEtatSMSEnvoye(Cardinal ANumeroPunition, bool ASMSEnvoye) {
  shared::ModifierArticleModifiable(Table(FBaseXiVlq), ANumeroPunition,
                                    [&](sl::TypePunition& p) { p.SMSEnvoye = ASMSEnvoye; });
  return {};
}

TServicePunition::TResultat TServicePunition::ModifierEtatSMSEnvoyeDuTableau(const TNumeros& ATableauPunitions,
                                                                             bool ASMSEnvoye, TOption AOption) {
  return shared::ModifierTableau(Table(FBaseXiVlq), ATableauPunitions, AOption,
                                 [&](Cardinal n) { return ModifierEtatSMSEnvoye(n, ASMSEnvoye); });
}

TServicePunition::TResultat TServicePunition::DepersonnaliserTableau(const TNumeros& ATableauPunitions, TOption) {
  shared::EnTransaction(*this, [&] {
    for (const Cardinal n : TNumeros(ATableauPunitions)) {
      sl::TypePunition p = Table(FBaseXiVlq).Get(n);
      RetirerDesDossiers(n);
      p.NumeroEleve = 0;
      core::LeverSiErreur(Modifier(n, shared::ContratDe<mc::TypePunition>(p)));
    }
  });
  return {};
}

TServicePunition::TResultat TServicePunition::Supprimer(Cardinal ANumeroPunition) {
  model::queries::TBaseXiVlq& b = BaseVlq(FBaseXiVlq);
  sl::TXiPunition& t = *b.XiPunition();
  t.VerifierReference(ANumeroPunition, false);
  shared::SupprimerArticle(*this, t, ANumeroPunition, [&] {
    Cascade<mc::IServiceProgrammationPunition>(
        *FListeProxies, b.XiProgrammationPunition()->NumerosArticlesDePunitionNumero(ANumeroPunition),
        kSupprimerTableau);
    RetirerDesDossiers(ANumeroPunition);
  });
  return {};
}

TServicePunition::TResultat TServicePunition::SupprimerToutes(TOption AOption) {
  return shared::SupprimerToutes(Table(FBaseXiVlq), AOption, [&](Cardinal n) { return Supprimer(n); });
}

TServicePunition::TResultat TServicePunition::SupprimerTableau(const TNumeros& ATableauPunitions, TOption AOption) {
  return shared::SupprimerTableau(Table(FBaseXiVlq), ATableauPunitions, AOption,
                                  [&](Cardinal n) { return Supprimer(n); });
}

}  // namespace services::product
