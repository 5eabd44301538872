#include "services/shared/ImplServiceQdr_Professeur.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <set>

#include "core/Type_LoginCrypte.h"
#include "core/Type_MotDePasseCrypte.h"
#include "model/assessment/TableVlq_AppreciationGenerique.h"
#include "model/assessment/TableVlq_BasesProfesseurs.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Correspondance.h"
#include "model/assessment/TableVlq_Famille.h"
#include "model/assessment/TableVlq_FamilleGenerique.h"
#include "model/assessment/TableVlq_Historique.h"
#include "model/assessment/TableVlq_RelationCoursRessource.h"
#include "model/assessment/TableVlq_RelationFamille.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/assessment/TableVlq_Simulation.h"
#include "model/assessment/Type_CorrespondanceRessourceZkT.h"
#include "model/assessment/Type_GenreHistorique.h"
#include "model/queries/BaseXiVlq.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/queries/Requetes_Photo.h"
#include "model/queries/Type_GenreRessourcePhoto.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceRessource.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_ModeleTravailAFaire.h"
#include "model/schoollife/TableVlq_ProgrammationPunition.h"
#include "model/schoollife/TableVlq_PublicationSurInternet.h"
#include "model/schoollife/TableVlq_Punition.h"
#include "model/schoollife/TableVlq_RelationStageProfesseur.h"
#include "model/schoollife/TableVlq_ReportPunition.h"
#include "model/schoollife/TableVlq_Retard.h"
#include "model/schoollife/TableVlq_StatsUtilisateurInternet.h"
#include "model/shared/TableQdr_ProfesseurHistorique.h"
#include "model/shared/Type_InternetPublic.h"
#include "platform/Crypto.h"
#include "platform/Horloge.h"
#include "platform/Collation.h"
#include "services/shared/LignesContratsQdr.h"
#include "webserver/HttpChaine.h"
#include "webserver/PublicationServeurHttp.h"

namespace services::shared {

namespace sh = model::shared;
using sh::TypeContraintesProfesseur;
using sh::TypeCoordonnees;
using sh::TypeProfesseur;
using TGenreAuth = sh::TypeGenreAuthentifiant;
using objectdb::TResultatBaseModificationImpossible;

namespace {

constexpr size_t kLongueurDateConnexion = 19;
constexpr size_t kIndiceDepuisChangement = 10;

model::queries::TBaseXiQdr& Base(objectdb::TBaseXi* ABase) { return BaseQdr(ABase); }
sh::TXiProfesseur& Profs(objectdb::TBaseXi* ABase) { return *Base(ABase).XiProfesseur(); }

TRef<mc::IServiceAuthentifiant> Authentifiants(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return mc::Acceder<mc::IServiceAuthentifiant>(AListe);
}
TRef<mc::IServiceCoordonnees> Coordonnees(const objectdb::TListeProxiesServicesInvocables& AListe) {
  return mc::Acceder<mc::IServiceCoordonnees>(AListe);
}

// The encoding of a clear password, upper-cased; the upper-cased copy is
// wiped (the caller's text is its own).
core::TypeMotDePasseCrypte CoderMotDePasse(const String& AClair) {
  String maj = platform::EnMajuscules(AClair);
  const auto r = core::ChaineVersMotDePasseCrypteExact(maj);
  platform::EffacerSecret(maj.data(), maj.size() * sizeof(char16_t));
  return r;
}

Cardinal TProfChampAuth(const TypeProfesseur& p, TGenreAuth g) {
  switch (g) {
    case TGenreAuth::GAut_Marvix: return p.NumeroAuthentifiant;
    case TGenreAuth::GAut_ENT: return p.NumeroAuthentifiantENT;
    case TGenreAuth::GAut_CAS: return p.NumeroAuthentifiantCAS;
    case TGenreAuth::GAut_Brisquet: return p.NumeroAuthentifiantBrisquet;
  }
  return 0;
}

}  // namespace

void CompterTentativeAvecEchec(std::array<core::Word, 11>& C, core::TDateTime ADate, core::TDateTime AMaintenant) {
  const double jours = std::floor(std::fabs(AMaintenant - ADate));
  const size_t i = jours >= 10 ? 10 : static_cast<size_t>(jours);
  if (i >= 10) {
    std::fill(C.begin(), C.begin() + 10, core::Word{0});
  } else if (i > 0) {
    for (size_t k = 9; k >= i; --k) C[k] = C[k - i];
    std::fill(C.begin(), C.begin() + i, core::Word{0});
  }
  constexpr core::Word kMax = std::numeric_limits<core::Word>::max();
  for (const size_t k : {size_t{0}, kIndiceDepuisChangement})
    if (C[k] < kMax) ++C[k];
}

String ParametresAvecDateDeConnexion(const String& AParametres, core::TDateTime ADate) {
  String d = webserver::_THttpChaine::TDateTimeToString(true, ADate);
  if (d.size() < kLongueurDateConnexion) d.resize(kLongueurDateConnexion, u' ');
  if (AParametres.size() > kLongueurDateConnexion) d += AParametres.substr(kLongueurDateConnexion);
  return d;
}

void RattacherHistoriqueProfesseur(TServiceMarvix& AService, Cardinal ANumero, const String& ANom,
                                   const String& APrenom) {
  auto* b = BaseVlqDe(AService.BaseXiQDR());
  if (!b) return;
  const Cardinal ancien = b->XiProfesseurHistorique()->TrouverNumeroDeNomEtPrenom(ANom, APrenom, true);
  if (ancien == 0) return;
  const auto& l = *AService.ListeProxies();
  CascadeParArticle<mc::IServiceHistorique>(
      l, b->XiHistorique()->NumerosArticlesDeProfesseurNumeroEtGenre(
             ancien, model::assessment::TypeGenreProfesseurHistorique::PH_ProfesseurHistorique),
      [&](auto& s, Cardinal h) {
        LeverSiErreur(s.ModifierNumeroProfesseur(
            h, Enumere<mc::TypeGenreProfesseurHistorique>(model::assessment::TypeGenreProfesseurHistorique::PH_Professeur),
            ANumero));
      });
  LeverSiErreur(mc::Acceder<mc::IServiceProfesseurHistorique>(l)->Supprimer(ancien));
}

// --- the login records a teacher owns

void TServiceProfesseur::AffecterAuthentifiantInitial(TProf& p, TGenre AGenre) {
  Cardinal n = 0;
  if (AGenre != TGenreAuth::GAut_CAS) {
    auto& b = Base(FBaseXiQDR);
    sh::TypeAuthentifiant a;
    b.XiAuthentifiant()->InitialiserArticle(a);
    a.GenreAuthentifiant = AGenre;
    a.GenreConnexion = sh::TypeGenreConnexion::GConnex_PersonnelProfs;
    b.RequetesAuthentifiant()->LoginInitialDeGenreProfesseur(p.Nom, p.Prenom, AGenre, 0, a.Login);
    a.MotDePasse = model::queries::TRequetesAuthentifiant::MotdePasseInitialDeGenre(AGenre);
    LeverSiErreur(Authentifiants(*FListeProxies)->Creer(ContratDe<mc::TypeAuthentifiant>(a), n));
  }
  switch (AGenre) {
    case TGenreAuth::GAut_Marvix: p.NumeroAuthentifiant = n; break;
    case TGenreAuth::GAut_ENT: p.NumeroAuthentifiantENT = n; break;
    case TGenreAuth::GAut_CAS: p.NumeroAuthentifiantCAS = 0; break;
    case TGenreAuth::GAut_Brisquet: p.NumeroAuthentifiantBrisquet = n; break;
  }
}

void TServiceProfesseur::CompleterAuthentifiantsInitiaux(TProf& p) {
  auto& logins = *Base(FBaseXiQDR).XiAuthentifiant();
  for (const TGenreAuth g : {TGenreAuth::GAut_Marvix, TGenreAuth::GAut_ENT, TGenreAuth::GAut_Brisquet})
    if (!logins.Existe(TProfChampAuth(p, g))) AffecterAuthentifiantInitial(p, g);
}

// After the teacher row is written: each record AAvant named that nothing
// names any more goes, through its service.
void TServiceProfesseur::SupprimerAuthentifiantsQuittes(const TProf& AAvant) {
  auto& logins = *Base(FBaseXiQDR).XiAuthentifiant();
  for (const TGenreAuth g : {TGenreAuth::GAut_Marvix, TGenreAuth::GAut_ENT, TGenreAuth::GAut_CAS, TGenreAuth::GAut_Brisquet}) {
    const Cardinal n = TProfChampAuth(AAvant, g);
    if (logins.Existe(n) && logins.NombreReferencantsPourArticle(n) == 0)
      LeverSiErreur(Authentifiants(*FListeProxies)->Supprimer(n));
  }
}

void TServiceProfesseur::ModifierLoginCrypte(Cardinal ANumero, Cardinal TProf::*AChamp,
                                             const core::TypeLoginCrypte& ALogin) {
  const TProf p = Profs(FBaseXiQDR).Get(ANumero);
  if (!Base(FBaseXiQDR).XiAuthentifiant()->Existe(p.*AChamp)) LeverResultat<TResultatBaseModificationImpossible>();
  LeverSiErreur(Authentifiants(*FListeProxies)->ModifierLoginEnHexa(p.*AChamp, core::LoginCrypteVersHexa(ALogin)));
}

void TServiceProfesseur::ModifierMotDePasseCrypte(Cardinal ANumero, const core::TypeMotDePasseCrypte& AMotDePasse,
                                                  bool AMasquer) {
  const TProf p = Profs(FBaseXiQDR).Get(ANumero);
  EnTransaction(*this, [&] {
    if (!Base(FBaseXiQDR).XiAuthentifiant()->Existe(p.NumeroAuthentifiant))
      LeverResultat<TResultatBaseModificationImpossible>();
    const auto s = Authentifiants(*FListeProxies);
    LeverSiErreur(s->ModifierMotDePasseEnHexa(p.NumeroAuthentifiant, core::MotDePasseCrypteVersHexa(AMotDePasse)));
    LeverSiErreur(s->ModifierMasquerMotDePasse(p.NumeroAuthentifiant, AMasquer));
  });
}

void TServiceProfesseur::RemplacerAuthentifiant(Cardinal ANumero, Cardinal TProf::*AChamp,
                                                const mc::TypeAuthentifiant& A, bool AActualiserDate,
                                                bool ARemettreCompteur) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    TProf p = profs.Get(ANumero);
    if (!Base(FBaseXiQDR).XiAuthentifiant()->Existe(p.*AChamp)) LeverResultat<TResultatBaseModificationImpossible>();
    LeverSiErreur(Authentifiants(*FListeProxies)->Modifier(p.*AChamp, A, AActualiserDate));
    if (ARemettreCompteur && AActualiserDate) {
      p.TentativeConnexionCompteAvecEchec[kIndiceDepuisChangement] = 0;
      profs.ModifierCS(ANumero, p);
    }
  });
}

// --- creation and model updates

void TServiceProfesseur::CreerAvecInfosCompletAvecAuthEtContraintesDef(
    const String& ANom, const String& APrenom, const String& AAbreviationNom, const String& AInfos,
    Cardinal ANombreDoccurences, Cardinal ANumeroCivilite, Cardinal ANumeroDiscipline, const String& ANumeroIndividu,
    Cardinal ANumeroStatut, const core::TypeDuree& AQuotiteAnnuelle, const core::TypeDuree& AQuotiteService,
    const core::TypeDuree& AQuotiteServiceRendu, const core::TypeDuree& AMaxHeuresServices,
    const core::TypeDuree& AOccupationPonderee, const core::TypeDuree& AAHE, const core::TypeDuree& ADecharge,
    const core::TypeDuree& ADureeRestante, bool AEstExtrait, bool ARemplacantPotentiel, Cardinal ANombreHeuresP1,
    Cardinal ADemiJourneesAbsence, core::TDateTime ADateNaissance, const String& ALieuNaissance,
    const String& ADiplome, Cardinal ANumeroEtablissementVS, const String& ACommentaire, const String& ANumeroInsee,
    core::TDateTime ADateEntreeEchelon, double ANoteInspection, Cardinal ANumeroInspecteur,
    Cardinal ANumeroMatierePref, Cardinal ANumeroAutorisation, Cardinal ANumeroCoordonnees,
    const String& ANomJeuneFille, Cardinal ANumeroGrade, Cardinal AEchelonGrade, Cardinal ANumeroModaliteAffectation,
    Cardinal ANumeroModaliteService, Cardinal ANumeroFonctionProf, Cardinal ANumeroNatureSupport,
    Cardinal ANumeroDisciplineRecrut, mc::TypeSupport ASupport, core::TDateTime ADateGrade,
    core::TDateTime ADateAffectation, core::TDateTime ADateInspection, Cardinal ANumeroGeneration,
    const String& ANUMEN, const String& AParametresInternet, bool AConsultationCDTAutorisee,
    const String& ACodeProfesseur, core::TDateTime ADateDerniereTentativeAuthentification,
    const std::array<core::Word, 11>& ATentativeConnexionCompteAvecEchec, bool ADestinataireInfosGenerales,
    bool ADestinataireInfosParent, Cardinal& ANumeroCree) {
  auto& b = Base(FBaseXiQDR);
  TypeContraintesProfesseur c;
  b.XiContraintesProfesseur()->InitialiserArticle(c);
  TProf p;
  Profs(FBaseXiQDR).InitialiserArticle(p);
  p.Nom = ANom;
  p.Prenom = APrenom;
  p.AbreviationNom = AAbreviationNom;
  p.Infos = AInfos;
  p.NombreDoccurences = ANombreDoccurences;
  p.NumeroCivilite = ANumeroCivilite;
  p.NumeroDiscipline = ANumeroDiscipline;
  p.NumeroIndividu = ANumeroIndividu;
  p.NumeroStatut = ANumeroStatut;
  p.QuotiteAnnuelle = AQuotiteAnnuelle;
  p.QuotiteService = AQuotiteService;
  p.QuotiteServiceRendu = AQuotiteServiceRendu;
  p.MaxHeuresServices = AMaxHeuresServices;
  p.OccupationPonderee = AOccupationPonderee;
  p.AHE = AAHE;
  p.Decharge = ADecharge;
  p.DureeRestante = ADureeRestante;
  p.EstExtrait = AEstExtrait;
  p.RemplacantPotentiel = ARemplacantPotentiel;
  p.NombreHeuresP1 = ANombreHeuresP1;
  p.DemiJourneesAbsence = ADemiJourneesAbsence;
  p.DateNaissance = ADateNaissance;
  p.LieuNaissance = ALieuNaissance;
  p.Diplome = ADiplome;
  p.NumeroEtablissementVS = ANumeroEtablissementVS;
  p.Commentaire = ACommentaire;
  p.NumeroInsee = ANumeroInsee;
  p.DateEntreeEchelon = ADateEntreeEchelon;
  p.NoteInspection = ANoteInspection;
  p.NumeroInspecteur = ANumeroInspecteur;
  p.NumeroMatierePref = ANumeroMatierePref;
  p.NumeroAutorisation = ANumeroAutorisation;
  p.NumeroCoordonnees = ANumeroCoordonnees;
  p.NomJeuneFille = ANomJeuneFille;
  p.NumeroGrade = ANumeroGrade;
  p.EchelonGrade = AEchelonGrade;
  p.NumeroModaliteAffectation = ANumeroModaliteAffectation;
  p.NumeroModaliteService = ANumeroModaliteService;
  p.NumeroFonctionProf = ANumeroFonctionProf;
  p.NumeroNatureSupport = ANumeroNatureSupport;
  p.NumeroDisciplineRecrut = ANumeroDisciplineRecrut;
  p.Support = Enumere<sh::TypeSupport>(ASupport);
  p.DateGrade = ADateGrade;
  p.DateAffectation = ADateAffectation;
  p.DateInspection = ADateInspection;
  p.NumeroGeneration = ANumeroGeneration;
  p.NUMEN = ANUMEN;
  p.ParametresInternet = AParametresInternet;
  p.ConsultationCDTAutorisee = AConsultationCDTAutorisee;
  p.CodeProfesseur = ACodeProfesseur;
  p.DateDerniereTentativeAuthentification = ADateDerniereTentativeAuthentification;
  p.TentativeConnexionCompteAvecEchec = ATentativeConnexionCompteAvecEchec;
  p.DestinataireInfosGenerales = ADestinataireInfosGenerales;
  p.DestinataireInfosParent = ADestinataireInfosParent;
  EnTransaction(*this, [&] {
    p.NumeroContraintes = b.XiContraintesProfesseur()->CreerCS(c);
    CompleterAuthentifiantsInitiaux(p);
    ANumeroCree = Profs(FBaseXiQDR).CreerCS(p);
  });
}

void TServiceProfesseur::Creer(const String& ANom, const String& APrenom, Cardinal& ANumeroCree) {
  EnTransaction(*this, [&] {
    auto& b = Base(FBaseXiQDR);
    auto& profs = Profs(FBaseXiQDR);
    const Cardinal c = CreerArticle(*b.XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    TProf p;
    profs.InitialiserArticle(p);
    p.Nom = ANom;
    p.Prenom = APrenom;
    p.NumeroContraintes = c;
    CompleterAuthentifiantsInitiaux(p);
    profs.ExceptionSurReferencesInvalides(p);
    ANumeroCree = profs.CreerCS(p);
    RattacherHistoriqueProfesseur(*this, ANumeroCree, ANom, APrenom);
    // A photo left under this number by an earlier teacher is not his.
    mc::Acceder<mc::IServicePhotos>(*FListeProxies)
        ->SupprimerPhoto(Enumere<mc::TypeGenreRessourcePhoto>(model::queries::TypeGenreRessourcePhoto::PHOTO_Professeur),
                         ANumeroCree);
  });
}

void TServiceProfesseur::ModifierSurModele(Cardinal ANumeroProfesseur, const mc::TypeProfesseur& AProfesseur,
                                           bool ATenterDeRestaurer) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    VerifierModifiable(profs, ANumeroProfesseur);
    TProf modele = LigneQdrDe<TProf>(AProfesseur);
    profs.ExceptionSurReferencesInvalides(modele);
    if (ATenterDeRestaurer) RattacherHistoriqueProfesseur(*this, ANumeroProfesseur, modele.Nom, modele.Prenom);
    const TProf avant = profs.Get(ANumeroProfesseur);
    modele.Ident = avant.Ident;
    profs.ModifierCS(ANumeroProfesseur, modele);
    SupprimerAuthentifiantsQuittes(avant);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecCoordonneesEtAuthentifiant(Cardinal ANumeroProfesseur,
                                                                         const mc::TypeProfesseur& AProfesseur,
                                                                         const mc::TypeCoordonnees& ACoordonnees,
                                                                         const mc::TypeAuthentifiant& AAuthentifiant,
                                                                         bool AActualiserDateAuthentifiant) {
  VerifierModifiable(Profs(FBaseXiQDR), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierCoordonnees(ANumeroProfesseur, ACoordonnees);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

void TServiceProfesseur::ModifierSurModeleAvecAuthentifiant(Cardinal ANumeroProfesseur,
                                                            const mc::TypeProfesseur& AProfesseur,
                                                            const mc::TypeAuthentifiant& AAuthentifiant,
                                                            bool AActualiserDateAuthentifiant) {
  VerifierModifiable(Profs(FBaseXiQDR), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    ModifierSurModele(ANumeroProfesseur, AProfesseur, false);
    ModifierAuthentifiant(ANumeroProfesseur, AAuthentifiant, AActualiserDateAuthentifiant);
  });
}

void TServiceProfesseur::ModifierNom(Cardinal ANumeroProfesseur, const String& ANom) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumeroProfesseur);
  EnTransaction(*this, [&] {
    TProf p = profs.Get(ANumeroProfesseur);
    RattacherHistoriqueProfesseur(*this, ANumeroProfesseur, ANom, p.Prenom);
    p.Nom = ANom;
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

void TServiceProfesseur::ModifierPrenom(Cardinal ANumeroProfesseur, const String& APrenom) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumeroProfesseur);
  EnTransaction(*this, [&] {
    TProf p = profs.Get(ANumeroProfesseur);
    RattacherHistoriqueProfesseur(*this, ANumeroProfesseur, p.Nom, APrenom);
    p.Prenom = APrenom;
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

TRef<core::IResultat> TServiceProfesseur::RemplirTableauSansPhoto(TNumeros& ATableauProfesseurs) {
  ATableauProfesseurs.clear();
  auto* vlq = dynamic_cast<model::queries::TBaseXiVlq*>(FBaseXiQDR);
  if (!vlq) throw core::EResultat(u"TServiceProfesseur.RemplirTableauSansPhoto : base produit requise");
  ATableauProfesseurs =
      vlq->RequetesPhoto()->RemplirTableauRessourceSansPhoto(model::queries::TypeGenreRessourcePhoto::PHOTO_Professeur);
  return {};
}

// --- deletion

// The rows of the product base that name the teacher go or lose him first,
// each through its own service (a step with no row calls nothing); the
// history he is named in passes to a past-year teacher of his names; then
// the teacher and the rows he alone owns, logins included, so that no
// login outlives him. One transaction: any failure leaves all as it was.
void TServiceProfesseur::Supprimer(Cardinal ANumeroProfesseur) {
  const Cardinal n = ANumeroProfesseur;
  auto& profs = Profs(FBaseXiQDR);
  VerifierSupprimable(profs, n);
  EnTransaction(*this, [&] {
    const TProf p = profs.Get(n);
    if (auto* b = BaseVlqDe(FBaseXiQDR)) SupprimerDansLaBaseProduit(*b, n, p);
    const auto& l = *FListeProxies;
    mc::Acceder<mc::IServiceLettreEnvoyeeQdr>(l)->GererSuppressionCibleOuDestinataire(
        sh::TypeGenreIndividuMessage::GIM_Professeur, n);
    mc::Acceder<mc::IServiceSMSEnvoyeQdr>(l)->GererSuppressionCibleOuDestinataire(
        sh::TypeGenreIndividuMessage::GIM_Professeur, n);
    profs.DetruireCS(n);
    auto& b = Base(FBaseXiQDR);
    if (b.XiContraintesProfesseur()->Existe(p.NumeroContraintes)) b.XiContraintesProfesseur()->DetruireCS(p.NumeroContraintes);
    if (b.XiCoordonnees()->Existe(p.NumeroCoordonnees)) b.XiCoordonnees()->DetruireCS(p.NumeroCoordonnees);
    auto& logins = *b.XiAuthentifiant();
    for (const Cardinal a : {p.NumeroAuthentifiant, p.NumeroAuthentifiantCAS, p.NumeroAuthentifiantENT,
                             p.NumeroAuthentifiantBrisquet})
      if (logins.Existe(a)) logins.DetruireCS(a);
  });
}

void TServiceProfesseur::SupprimerDansLaBaseProduit(model::queries::TBaseXiVlq& b, Cardinal n, const TProf& p) {
  const auto& l = *FListeProxies;
  // Every row is tried; one left behind keeps the teacher.
  const auto continuer = [](auto& s, const TNumeros& t) { LeverSiErreur(s.SupprimerTableau(t, kContinuerSiErreur)); };
  for (const auto espace : {webserver::TypeGenreEspace::Espace_Professeur, webserver::TypeGenreEspace::Mobile_Professeur})
    CascadeParArticle<mc::IServiceStatsUtilisateurInternet>(l, b.XiStatsUtilisateurInternet()->NumerosArticlesDUtilisateurNumero(espace, n),
                                                            kSupprimer);
  Cascade<mc::IServiceService>(l, b.XiService()->NumerosArticlesDeProfesseurNumero(n), continuer);
  CascadeParArticle<mc::IServiceClasse>(l, b.XiClasse()->NumerosArticlesDeProfPrincipalNumero(n),
                                        [](auto& s, Cardinal c) { LeverSiErreur(s.ModifierProfPrincipal(c, 0)); });
  CascadeParArticle<mc::IServiceClasse>(l, b.XiClasse()->NumerosArticlesDeProfPrincipal2Numero(n),
                                        [](auto& s, Cardinal c) { LeverSiErreur(s.ModifierProfPrincipal2(c, 0)); });
  Cascade<mc::IServiceBasesProfesseurs>(l, b.XiBasesProfesseurs()->NumerosArticlesDeProfesseurNumero(n),
                                        [](auto& s, const TNumeros& t) {
                                          LeverSiErreur(s.SupprimerTableauInfosBaseProf(t, kAnnulerSiErreur));
                                        });
  Cascade<mc::IServiceRelationCoursRessource>(l, b.XiRelationCoursRessource()->NumerosArticlesDeProfesseurNumero(n),
                                              continuer);
  Cascade<mc::IServiceCorrespondance>(
      l, b.XiCorrespondance()->NumerosArticlesDuGenreEtDIdentVLQ(model::assessment::TypeCorrespondanceRessourceZkT::ProfZkT,
                                                                   b.XiProfesseur()->NumeroEnIdent(n)),
      kSupprimerTableau);
  CascadeParArticle<mc::IServicePunition>(l, b.XiPunition()->NumerosArticlesDeProfesseurDemandeurNumero(n),
                                          [](auto& s, Cardinal x) { LeverSiErreur(s.ModifierDemandeurs(x, 0, 0)); });
  const auto sansSurveillant = [](auto& s, const TNumeros& t) {
    LeverSiErreur(s.ModifierSurveillantsTableau(t, 0, 0, kContinuerSiErreur));
  };
  Cascade<mc::IServiceProgrammationPunition>(
      l, b.XiProgrammationPunition()->NumerosArticlesDeProfesseurSurveillantNumero(n), sansSurveillant);
  Cascade<mc::IServiceReportPunition>(l, b.XiReportPunition()->NumerosArticlesDeProfesseurSurveillantNumero(n),
                                      sansSurveillant);
  const auto relations = [](auto& s, const TNumeros& t) {
    LeverSiErreur(s.SupprimerTableauRelations(t, kAnnulerSiErreur));
  };
  constexpr auto kPublic = sh::TypeGenreInternetPublic::InternetPublic_Professeur;
  Cascade<mc::IServiceInternetRelationActualitePublic>(
      l, b.XiInternetRelationActualitePublic()->NumerosArticlesDePublicNumeroEtGenre(n, kPublic), relations);
  Cascade<mc::IServiceInternetRelationEvenementPublic>(
      l, b.XiInternetRelationEvenementPublic()->NumerosArticlesDePublicNumeroEtGenre(n, kPublic), relations);
  Cascade<mc::IServiceRelationFamille>(
      l, b.XiRelationFamille()->NumerosArticlesDElementNumeroEtGenre(n, model::assessment::TypeGenreFamille::FAM_Professeur),
      continuer);
  auto& absences = *b.XiAbsenceEleve();
  CascadeParArticle<mc::IServiceAbsenceEleve>(l, absences.NumerosArticlesDeProfesseurNumero(n), [&](auto& s, Cardinal a) {
    auto absence = absences.Get(a);
    absence.NumeroProfesseur = 0;
    LeverSiErreur(s.Modifier(a, ContratDe<mc::TypeAbsenceEleve>(absence)));
  });
  Cascade<mc::IServiceAbsenceRessource>(l, b.XiAbsenceRessource()->NumerosArticlesDeProfesseurNumero(n), continuer);
  Cascade<mc::IServiceDocumentJoint>(l, b.XiDocumentJoint()->NumerosArticlesDeProfesseurNumero(n),
                                     [](auto& s, const TNumeros& t) {
                                       LeverSiErreur(s.SupprimerTableau(t, true, kAnnulerSiErreur));
                                     });
  Cascade<mc::IServiceModeleTravailAFaire>(l, b.XiModeleTravailAFaire()->NumerosArticlesDeProfesseurNumero(n),
                                           kSupprimerTableau);
  Cascade<mc::IServiceRelationProfMetaMatiere>(l, b.XiRelationProfMetaMatiere()->NumerosArticlesDeProfesseurNumero(n),
                                               continuer);
  Cascade<mc::IServiceRelationStageProfesseur>(l, b.XiRelationStageProfesseur()->NumerosArticlesDeProfesseurNumero(n),
                                               kSupprimerTableau);
  auto& retards = *b.XiRetard();
  CascadeParArticle<mc::IServiceRetard>(l, retards.NumerosArticlesDeProfesseurNumero(n), [&](auto& s, Cardinal r) {
    auto retard = retards.Get(r);
    retard.NumeroProfesseur = 0;
    LeverSiErreur(s.Modifier(r, ContratDe<mc::TypeRetard>(retard)));
  });
  Cascade<mc::IServiceAppreciationGenerique>(l, b.XiAppreciationGenerique()->NumerosArticlesDeProfesseurNumero(n),
                                             kSupprimerTableau);
  CascadeParArticle<mc::IServiceFamilleGenerique>(l, b.XiFamilleGenerique()->NumerosArticlesDeProfesseurNumero(n),
                                                  kSupprimer);
  Cascade<mc::IServiceSimulation>(l, b.XiSimulation()->NumerosArticlesDeProfesseurNumero(n), kSupprimerTableau);
  mc::Acceder<mc::IServicePhotos>(l)->SupprimerPhoto(
      Enumere<mc::TypeGenreRessourcePhoto>(model::queries::TypeGenreRessourcePhoto::PHOTO_Professeur), n);
  if (!b.XiProfesseur()->ArticleEstReferencePar(n, b.XiHistorique())) return;
  Cardinal ancien = 0;
  LeverSiErreur(mc::Acceder<mc::IServiceProfesseurHistorique>(l)->Creer(p.Nom, p.Prenom, p.NumeroCivilite, ancien));
  auto& historique = *b.XiHistorique();
  CascadeParArticle<mc::IServiceHistorique>(
      l, historique.NumerosArticlesDeProfesseurNumeroEtGenre(n, model::assessment::TypeGenreProfesseurHistorique::PH_Professeur),
      [&](auto& s, Cardinal h) {
        constexpr auto kHistorique = model::assessment::TypeGenreProfesseurHistorique::PH_ProfesseurHistorique;
        LeverSiErreur(s.ModifierNumeroProfesseur(h, Enumere<mc::TypeGenreProfesseurHistorique>(kHistorique), ancien));
      });
}

TRef<core::IResultat> TServiceProfesseur::SupprimerTableau(const TNumeros& ATableauProfesseurs, TOption AOption) {
  return shared::SupprimerTableau(Profs(FBaseXiQDR), ATableauProfesseurs, AOption, [&](Cardinal n) { Supprimer(n); });
}

TRef<core::IResultat> TServiceProfesseur::SupprimerTous(TOption AOption) {
  return shared::SupprimerToutes(Profs(FBaseXiQDR), AOption, [&](Cardinal n) { Supprimer(n); });
}

// --- one value of the teacher row

namespace {

// A direct setter: the checks, then read, set, write back.
template <class V, class W>
void Ecrire(sh::TXiProfesseur& ATable, Cardinal ANumero, V TypeProfesseur::*AChamp, const W& AValeur, bool AVerifier,
            const objectdb::TXiClientServeur_* AReference = nullptr, bool AZeroAutorise = true) {
  if constexpr (std::is_same_v<V, Cardinal>)
    if (AReference) AReference->VerifierReference(AValeur, AZeroAutorise);
  if (AVerifier) TServicesBase::VerifierModifiable(ATable, ANumero);
  ModifierArticle(ATable, ANumero, [&](TypeProfesseur& p) { p.*AChamp = V(AValeur); });
}

}  // namespace

#define QUORVEL_SETTER(Operation, Type, Champ, Verifier, Reference, Zero)                                     \
  void TServiceProfesseur::Operation(Cardinal ANumeroProfesseur, Type AValeur) {                              \
    auto& b = Base(FBaseXiQDR);                                                                               \
    (void)b;                                                                                                  \
    Ecrire(*b.XiProfesseur(), ANumeroProfesseur, &TypeProfesseur::Champ, AValeur, Verifier, Reference, Zero); \
  }
#define QUORVEL_TABLEAU(Operation, Type)                                                                         \
  TRef<core::IResultat> TServiceProfesseur::Operation##Tableau(const TNumeros& ATableau, Type AValeur,         \
                                                               TOption AOption) {                              \
    return ModifierTableau(Profs(FBaseXiQDR), ATableau, AOption, [&](Cardinal n) { Operation(n, AValeur); }); \
  }

QUORVEL_SETTER(ModifierAbreviationNom, const String&, AbreviationNom, true, nullptr, true)
QUORVEL_TABLEAU(ModifierAbreviationNom, const String&)
QUORVEL_SETTER(ModifierInfos, const String&, Infos, true, nullptr, true)
QUORVEL_TABLEAU(ModifierInfos, const String&)
QUORVEL_SETTER(ModifierCivilite, Cardinal, NumeroCivilite, true, b.XiCivilite(), true)
QUORVEL_TABLEAU(ModifierCivilite, Cardinal)
QUORVEL_TABLEAU(ModifierDiscipline, Cardinal)
QUORVEL_SETTER(ModifierStatut, Cardinal, NumeroStatut, true, b.XiStatut(), false)
QUORVEL_TABLEAU(ModifierStatut, Cardinal)
QUORVEL_SETTER(ModifierRemplacantPotentiel, bool, RemplacantPotentiel, true, nullptr, true)
QUORVEL_TABLEAU(ModifierRemplacantPotentiel, bool)
QUORVEL_SETTER(ModifierNombreHeuresP1, Cardinal, NombreHeuresP1, true, nullptr, true)
QUORVEL_SETTER(ModifierDateNaissance, core::TDateTime, DateNaissance, true, nullptr, true)
QUORVEL_SETTER(ModifierLieuNaissance, const String&, LieuNaissance, true, nullptr, true)
QUORVEL_TABLEAU(ModifierLieuNaissance, const String&)
QUORVEL_SETTER(ModifierDiplome, const String&, Diplome, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDiplome, const String&)
QUORVEL_SETTER(ModifierEtablissementVS, Cardinal, NumeroEtablissementVS, true, b.XiEtablissement(), true)
QUORVEL_TABLEAU(ModifierEtablissementVS, Cardinal)
QUORVEL_SETTER(ModifierCommentaire, const String&, Commentaire, true, nullptr, true)
QUORVEL_SETTER(ModifierDateEntreeEchelon, core::TDateTime, DateEntreeEchelon, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDateEntreeEchelon, core::TDateTime)
QUORVEL_SETTER(ModifierNoteInspection, double, NoteInspection, true, nullptr, true)
QUORVEL_SETTER(ModifierInspecteur, Cardinal, NumeroInspecteur, true, b.XiInspecteurPedagogique(), true)
QUORVEL_SETTER(ModifierNumeroInsee, const String&, NumeroInsee, true, nullptr, true)
QUORVEL_TABLEAU(ModifierMatierePref, Cardinal)
QUORVEL_SETTER(ModifierAutorisation, Cardinal, NumeroAutorisation, false, b.XiAutorisationProfesseur(), true)
QUORVEL_TABLEAU(ModifierAutorisation, Cardinal)
QUORVEL_SETTER(ModifierNomJeuneFille, const String&, NomJeuneFille, true, nullptr, true)
QUORVEL_SETTER(ModifierGrade, Cardinal, NumeroGrade, true, nullptr, true)
QUORVEL_TABLEAU(ModifierGrade, Cardinal)
QUORVEL_SETTER(ModifierEchelonGrade, Cardinal, EchelonGrade, true, nullptr, true)
QUORVEL_TABLEAU(ModifierEchelonGrade, Cardinal)
QUORVEL_SETTER(ModifierModaliteAffectation, Cardinal, NumeroModaliteAffectation, true, b.XiModaliteAffectation(), true)
QUORVEL_TABLEAU(ModifierModaliteAffectation, Cardinal)
QUORVEL_SETTER(ModifierModaliteService, Cardinal, NumeroModaliteService, true, b.XiModaliteService(), true)
QUORVEL_TABLEAU(ModifierModaliteService, Cardinal)
QUORVEL_SETTER(ModifierFonctionProf, Cardinal, NumeroFonctionProf, true, b.XiFonctionProf(), true)
QUORVEL_TABLEAU(ModifierFonctionProf, Cardinal)
QUORVEL_SETTER(ModifierNatureSupport, Cardinal, NumeroNatureSupport, true, b.XiNatureSupport(), true)
QUORVEL_TABLEAU(ModifierNatureSupport, Cardinal)
QUORVEL_SETTER(ModifierDisciplineRecrut, Cardinal, NumeroDisciplineRecrut, true, b.XiDiscipline(), true)
QUORVEL_TABLEAU(ModifierDisciplineRecrut, Cardinal)
QUORVEL_TABLEAU(ModifierSupport, mc::TypeSupport)
QUORVEL_SETTER(ModifierDateGrade, core::TDateTime, DateGrade, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDateGrade, core::TDateTime)
QUORVEL_SETTER(ModifierDateAffectation, core::TDateTime, DateAffectation, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDateAffectation, core::TDateTime)
QUORVEL_SETTER(ModifierDateInspection, core::TDateTime, DateInspection, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDateInspection, core::TDateTime)
QUORVEL_SETTER(ModifierNumeroGeneration, Cardinal, NumeroGeneration, false, nullptr, true)
QUORVEL_SETTER(ModifierNUMEN, const String&, NUMEN, true, nullptr, true)
QUORVEL_SETTER(ModifierAutorisationConsultationCDT, bool, ConsultationCDTAutorisee, false, nullptr, true)
QUORVEL_TABLEAU(ModifierAutorisationConsultationCDT, bool)
QUORVEL_SETTER(ModifierDestinataireInfosGenerales, bool, DestinataireInfosGenerales, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDestinataireInfosGenerales, bool)
QUORVEL_SETTER(ModifierDestinataireInfosParent, bool, DestinataireInfosParent, true, nullptr, true)
QUORVEL_TABLEAU(ModifierDestinataireInfosParent, bool)
QUORVEL_SETTER(ModifierParametresInternet, const String&, ParametresInternet, false, nullptr, true)

void TServiceProfesseur::ModifierDiscipline(Cardinal ANumeroProfesseur, Cardinal ANumeroDiscipline) {
  VerifierModifiable(Profs(FBaseXiQDR), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    Ecrire(Profs(FBaseXiQDR), ANumeroProfesseur, &TypeProfesseur::NumeroDiscipline, ANumeroDiscipline, false);
  });
}

void TServiceProfesseur::ModifierMatierePref(Cardinal ANumeroProfesseur, Cardinal ANumeroMatiere) {
  Base(FBaseXiQDR).XiMatiere()->VerifierReference(ANumeroMatiere, true);
  VerifierModifiable(Profs(FBaseXiQDR), ANumeroProfesseur);
  EnTransaction(*this, [&] {
    Ecrire(Profs(FBaseXiQDR), ANumeroProfesseur, &TypeProfesseur::NumeroMatierePref, ANumeroMatiere, false);
  });
}

void TServiceProfesseur::ModifierSupport(Cardinal ANumeroProfesseur, mc::TypeSupport ASupport) {
  Ecrire(Profs(FBaseXiQDR), ANumeroProfesseur, &TypeProfesseur::Support, Enumere<sh::TypeSupport>(ASupport), true);
}

// --- the contact row

// AChamp(contact service or null, contact row, the record to create): one
// value into the teacher's contact row, created when he has none.
template <class F>
void TServiceProfesseur::ModifierContact(Cardinal ANumero, F&& AChamp) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumero);
  TProf p = profs.Get(ANumero);
  EnTransaction(*this, [&] {
    auto& contacts = *Base(FBaseXiQDR).XiCoordonnees();
    const auto s = Coordonnees(*FListeProxies);
    if (contacts.Existe(p.NumeroCoordonnees)) {
      AChamp(s.Get(), p.NumeroCoordonnees, static_cast<TypeCoordonnees*>(nullptr));
      return;
    }
    TypeCoordonnees c;
    contacts.InitialiserArticle(c);
    AChamp(static_cast<mc::IServiceCoordonnees*>(nullptr), Cardinal{0}, &c);
    LeverSiErreur(s->CreerSurModele(ContratDe<mc::TypeCoordonnees>(c), p.NumeroCoordonnees));
    profs.ModifierCS(ANumero, p);
  });
}

#define QUORVEL_CONTACT(Operation, Type, Champ, Appel)                                                         \
  void TServiceProfesseur::Operation(Cardinal ANumeroProfesseur, Type AValeur) {                              \
    ModifierContact(ANumeroProfesseur, [&](mc::IServiceCoordonnees* s, Cardinal n, TypeCoordonnees* c) {      \
      if (c) c->Champ = AValeur;                                                                              \
      else LeverSiErreur(s->Appel(n, AValeur));                                                               \
    });                                                                                                       \
  }

QUORVEL_CONTACT(ModifierAdresse1, const String&, Adresse1, ModifierAdresse1)
QUORVEL_CONTACT(ModifierAdresse2, const String&, Adresse2, ModifierAdresse2)
QUORVEL_CONTACT(ModifierAdresse3, const String&, Adresse3, ModifierAdresse3)
QUORVEL_CONTACT(ModifierAdresse4, const String&, Adresse4, ModifierAdresse4)
QUORVEL_CONTACT(ModifierCodePostal, const String&, CodePostal, ModifierCodePostal)
QUORVEL_CONTACT(ModifierVille, Cardinal, NumeroVille, ModifierNumeroVille)
QUORVEL_TABLEAU(ModifierVille, Cardinal)
QUORVEL_CONTACT(ModifierPays, Cardinal, NumeroPays, ModifierNumeroPays)
QUORVEL_TABLEAU(ModifierPays, Cardinal)
QUORVEL_CONTACT(ModifierTelephoneFixe, const String&, TelephoneFixe, ModifierTelephoneFixe)
QUORVEL_CONTACT(ModifierEmail, const String&, EMail, ModifierEMail)
QUORVEL_TABLEAU(ModifierEmail, const String&)
QUORVEL_CONTACT(ModifierAccepteSMS, bool, SMSAutorise, ModifierSMSAutorise)
QUORVEL_TABLEAU(ModifierAccepteSMS, bool)
QUORVEL_CONTACT(ModifierAccepteEmail, bool, EMailAutorise, ModifierEMailAutorise)
QUORVEL_TABLEAU(ModifierAccepteEmail, bool)
QUORVEL_CONTACT(ModifierAccepteCourrier, bool, CourrierPapierAutorise, ModifierCourrierPapierAutorise)
QUORVEL_TABLEAU(ModifierAccepteCourrier, bool)

void TServiceProfesseur::ModifierPortable(Cardinal ANumeroProfesseur, String sh::TypeTelephonePortable::*AMoitie,
                                          const String& AValeur) {
  ModifierContact(ANumeroProfesseur, [&](mc::IServiceCoordonnees* s, Cardinal n, TypeCoordonnees* c) {
    if (c) {
      c->TelephonePortable.*AMoitie = AValeur;
      return;
    }
    sh::TypeTelephonePortable t;
    TypeCoordonnees stocke;
    if (Base(FBaseXiQDR).XiCoordonnees()->TryGet(n, stocke)) t = stocke.TelephonePortable;
    t.*AMoitie = AValeur;
    LeverSiErreur(s->ModifierTelephonePortable(n, ContratDe<mc::TypeTelephonePortable>(t)));
  });
}

void TServiceProfesseur::ModifierTelephonePortable(Cardinal ANumeroProfesseur, const String& ATelephonePortable) {
  ModifierPortable(ANumeroProfesseur, &sh::TypeTelephonePortable::Numero, ATelephonePortable);
}
void TServiceProfesseur::ModifierIndicatif(Cardinal ANumeroProfesseur, const String& AAIndicatif) {
  ModifierPortable(ANumeroProfesseur, &sh::TypeTelephonePortable::Indicatif, AAIndicatif);
}

void TServiceProfesseur::ModifierCoordonnees(Cardinal ANumeroProfesseur, const mc::TypeCoordonnees& ACoordonnees) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumeroProfesseur);
  TProf p = profs.Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    const auto s = Coordonnees(*FListeProxies);
    if (Base(FBaseXiQDR).XiCoordonnees()->Existe(p.NumeroCoordonnees)) {
      LeverSiErreur(s->ModifierSurModele(p.NumeroCoordonnees, ACoordonnees));
      return;
    }
    LeverSiErreur(s->CreerSurModele(ACoordonnees, p.NumeroCoordonnees));
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

void TServiceProfesseur::ModifierNumeroCoordonnees(Cardinal ANumeroProfesseur, Cardinal ANumeroCoordonnees,
                                                   bool AAvecSuppression) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumeroProfesseur);
  TProf p = profs.Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    LeverSiErreur(
        Coordonnees(*FListeProxies)->FaireSurChangement(p.NumeroCoordonnees, ANumeroCoordonnees, AAvecSuppression));
    p.NumeroCoordonnees = ANumeroCoordonnees;
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

// --- workload quotas

void TServiceProfesseur::ModifierQuotiteAnnuelle(Cardinal ANumeroProfesseur, const core::TypeDuree& AValeur) {
  ModifierArticleModifiable(Profs(FBaseXiQDR), ANumeroProfesseur, [&](TProf& p) { p.QuotiteAnnuelle = AValeur; });
}
void TServiceProfesseur::ModifierQuotiteService(Cardinal ANumeroProfesseur, const core::TypeDuree& AValeur) {
  ModifierArticleModifiable(Profs(FBaseXiQDR), ANumeroProfesseur, [&](TProf& p) {
    p.QuotiteService = AValeur;
    if (p.QuotiteServiceRendu > p.QuotiteService) p.QuotiteServiceRendu = p.QuotiteService;
  });
}
void TServiceProfesseur::ModifierQuotiteServiceRendu(Cardinal ANumeroProfesseur, const core::TypeDuree& AValeur) {
  ModifierArticleModifiable(Profs(FBaseXiQDR), ANumeroProfesseur, [&](TProf& p) {
    p.QuotiteServiceRendu = AValeur > p.QuotiteService ? p.QuotiteService : AValeur;
  });
}
void TServiceProfesseur::ModifierMaxHeuresServices(Cardinal ANumeroProfesseur, const core::TypeDuree& AValeur) {
  ModifierArticleModifiable(Profs(FBaseXiQDR), ANumeroProfesseur, [&](TProf& p) { p.MaxHeuresServices = AValeur; });
}
QUORVEL_TABLEAU(ModifierQuotiteAnnuelle, const core::TypeDuree&)
QUORVEL_TABLEAU(ModifierQuotiteService, const core::TypeDuree&)
QUORVEL_TABLEAU(ModifierMaxHeuresServices, const core::TypeDuree&)

// --- the timetable constraints

template <class F>
void TServiceProfesseur::ModifierContrainte(Cardinal ANumero, F&& AChanger) {
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumero);
  const TProf p = profs.Get(ANumero);
  EnTransaction(*this, [&] {
    auto& contraintes = *Base(FBaseXiQDR).XiContraintesProfesseur();
    if (!contraintes.Existe(p.NumeroContraintes)) LeverResultat<TResultatBaseModificationImpossible>();
    ModifierArticleModifiable(contraintes, p.NumeroContraintes, AChanger);
  });
}

namespace {
Cardinal Plafond(Cardinal AValeur, Cardinal AMaxJour) { return AMaxJour != 0 && AMaxJour < AValeur ? AMaxJour : AValeur; }
}  // namespace

#define QUORVEL_CONTRAINTE(Operation, Type, Corps)                                                \
  void TServiceProfesseur::Operation(Cardinal ANumeroProfesseur, Type v) {                       \
    const auto& g = *Base(FBaseXiQDR).ParametresGrille();                                        \
    (void)g;                                                                                     \
    ModifierContrainte(ANumeroProfesseur, [&](TypeContraintesProfesseur& c) { Corps; });         \
  }                                                                                              \
  QUORVEL_TABLEAU(Operation, Type)

QUORVEL_CONTRAINTE(ModifierTravailEnDemiJournee, bool, c.TravailEnDemiJournee = v)
QUORVEL_CONTRAINTE(ModifierMaxHeuresParJour, Cardinal, {
  c.MaxHeuresParJour = v;
  if (v != 0) {
    c.MaxHeuresMatin = std::min(c.MaxHeuresMatin, v);
    c.MaxHeuresApresMidi = std::min(c.MaxHeuresApresMidi, v);
  }
})
QUORVEL_CONTRAINTE(ModifierMaxHeuresMatin, Cardinal, c.MaxHeuresMatin = Plafond(v, c.MaxHeuresParJour))
QUORVEL_CONTRAINTE(ModifierMaxHeuresApresMidi, Cardinal, c.MaxHeuresApresMidi = Plafond(v, c.MaxHeuresParJour))
QUORVEL_CONTRAINTE(ModifierMaxMatinsTravailles, Cardinal, c.MaxMatinsTravailles = v)
QUORVEL_CONTRAINTE(ModifierMaxApresMidisTravailles, Cardinal, c.MaxApresMidisTravailles = v)
QUORVEL_CONTRAINTE(ModifierJoursLibresGarantis, Cardinal, c.JoursLibresGarantis = v)
QUORVEL_CONTRAINTE(ModifierDemiJoursLibresGarantis, Cardinal, c.DemiJoursLibresGarantis = v)
QUORVEL_CONTRAINTE(ModifierJoursEcourtesMatin, Cardinal, c.JoursEcourtesAuPlusTotGarantis = std::min(v, g.JoursParSemaine()))
QUORVEL_CONTRAINTE(ModifierHeuresEcourteesMatin, Cardinal,
                   c.NombreHeuresEcourteesAuPlusTot = v >= g.PlacesParJour() ? g.PlacesParJourMoins1() : v)
QUORVEL_CONTRAINTE(ModifierJoursEcourtesApresMidi, Cardinal,
                   c.JoursEcourtesAuPlusTardGarantis = std::min(v, g.JoursParSemaine()))
QUORVEL_CONTRAINTE(ModifierHeuresEcourteesApresMidi, Cardinal,
                   c.NombreHeuresEcourteesAuPlusTard = v >= g.PlacesParJour() ? g.PlacesParJourMoins1() : v)

template <class F>
void TServiceProfesseur::ModifierDemiPension(Cardinal ANumero, F&& AChanger) {
  auto& profs = Profs(FBaseXiQDR);
  if (ANumero == profs.NumeroArticleVide()) DeclencherExceptionArticleParDefaut(profs);
  const TProf p = profs.Get(ANumero);
  EnTransaction(*this, [&] {
    auto& contraintes = *Base(FBaseXiQDR).XiContraintesProfesseur();
    if (!contraintes.Existe(p.NumeroContraintes)) LeverResultat<TResultatBaseModificationImpossible>();
    ModifierArticle(contraintes, p.NumeroContraintes, AChanger);
  });
}

void TServiceProfesseur::ModifierJoursConcernesDemiPension(Cardinal ANumeroProfesseur,
                                                           const mc::TypeJoursSemaine& AJours) {
  const auto& jours = LigneQdrDe<sh::TypeJoursSemaine>(AJours);
  ModifierDemiPension(ANumeroProfesseur, [&](TypeContraintesProfesseur& c) { c.JoursConcernesDemiPension = jours; });
}
QUORVEL_TABLEAU(ModifierJoursConcernesDemiPension, const mc::TypeJoursSemaine&)

void TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPension(Cardinal ANumeroProfesseur,
                                                                            const mc::TypeJoursSemaine& AJours,
                                                                            bool AAjout) {
  const auto& jours = LigneQdrDe<sh::TypeJoursSemaine>(AJours);
  ModifierDemiPension(ANumeroProfesseur, [&](TypeContraintesProfesseur& c) {
    c.JoursConcernesDemiPension = AAjout ? c.JoursConcernesDemiPension + jours : c.JoursConcernesDemiPension - jours;
  });
}
TRef<core::IResultat> TServiceProfesseur::AjouterOuRetirerJoursDansJoursConcernesDemiPensionTableau(
    const TNumeros& ATableau, const mc::TypeJoursSemaine& AJours, bool AAjout, TOption AOption) {
  return ModifierTableau(Profs(FBaseXiQDR), ATableau, AOption, [&](Cardinal n) {
    AjouterOuRetirerJoursDansJoursConcernesDemiPension(n, AJours, AAjout);
  });
}

void TServiceProfesseur::AffecterContraintesInitiales(Cardinal ANumeroProfesseur) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    TProf p = profs.Get(ANumeroProfesseur);
    p.NumeroContraintes = CreerArticle(*Base(FBaseXiQDR).XiContraintesProfesseur(), [](TypeContraintesProfesseur&) {});
    profs.ExceptionSurReferencesInvalides(p);
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

TRef<core::IResultat> TServiceProfesseur::ReInitialiserContraintesTableau(const TNumeros& ATableauProfesseurs,
                                                                          TOption AOption) {
  using objectdb::TypeOptionOperationTableau;
  std::set<Cardinal> restants(ATableauProfesseurs.begin(), ATableauProfesseurs.end());
  return EnTransaction(*this, [&] {
    auto r = NouveauResultatTableau(TypeResultatTableau::Modification, &Profs(FBaseXiQDR));
    TypeContraintesProfesseur d;
    Base(FBaseXiQDR).XiContraintesProfesseur()->InitialiserArticle(d);
    const auto& jours = ContratDe<mc::TypeJoursSemaine>(d.JoursConcernesDemiPension);
    constexpr auto kOption = TypeOptionOperationTableau::OOT_ContinuerSiErreurRetourSucces;
    // The hour fields before MaxHeuresParJour: the setters cap them with
    // the values already stored.
    const std::function<TRef<core::IResultat>(const TNumeros&)> champs[] = {
        [&](const TNumeros& t) { return ModifierHeuresEcourteesApresMidiTableau(t, d.NombreHeuresEcourteesAuPlusTard, kOption); },
        [&](const TNumeros& t) { return ModifierJoursEcourtesApresMidiTableau(t, d.JoursEcourtesAuPlusTardGarantis, kOption); },
        [&](const TNumeros& t) { return ModifierHeuresEcourteesMatinTableau(t, d.NombreHeuresEcourteesAuPlusTot, kOption); },
        [&](const TNumeros& t) { return ModifierJoursEcourtesMatinTableau(t, d.JoursEcourtesAuPlusTotGarantis, kOption); },
        [&](const TNumeros& t) { return ModifierJoursLibresGarantisTableau(t, d.JoursLibresGarantis, kOption); },
        [&](const TNumeros& t) { return ModifierDemiJoursLibresGarantisTableau(t, d.DemiJoursLibresGarantis, kOption); },
        [&](const TNumeros& t) { return ModifierMaxApresMidisTravaillesTableau(t, d.MaxApresMidisTravailles, kOption); },
        [&](const TNumeros& t) { return ModifierMaxMatinsTravaillesTableau(t, d.MaxMatinsTravailles, kOption); },
        [&](const TNumeros& t) { return ModifierMaxHeuresApresMidiTableau(t, d.MaxHeuresApresMidi, kOption); },
        [&](const TNumeros& t) { return ModifierMaxHeuresMatinTableau(t, d.MaxHeuresMatin, kOption); },
        [&](const TNumeros& t) { return ModifierMaxHeuresParJourTableau(t, d.MaxHeuresParJour, kOption); },
        [&](const TNumeros& t) { return ModifierTravailEnDemiJourneeTableau(t, d.TravailEnDemiJournee, kOption); },
        [&](const TNumeros& t) { return ModifierJoursConcernesDemiPensionTableau(t, jours, kOption); },
    };
    for (const auto& champ : champs) {
      const TRef<core::IResultat> partiel = champ(TNumeros(restants.begin(), restants.end()));
      if (const auto t = core::Interroger<objectdb::IResultatOperationTableau>(partiel.Get()))
        for (const Cardinal n : t->GetEchecs()) restants.erase(n);
      r->Add(partiel);
    }
    return r->ResultatFinal(AOption);
  });
}

// --- logins

void TServiceProfesseur::ModifierLoginInternet(Cardinal ANumeroProfesseur, const String& ALogin) {
  ModifierLoginCrypte(ANumeroProfesseur, &TProf::NumeroAuthentifiant, core::ChaineVersLoginCrypte(ALogin));
}
void TServiceProfesseur::ModifierLoginENT(Cardinal ANumeroProfesseur, const String& ALogin) {
  ModifierLoginCrypte(ANumeroProfesseur, &TProf::NumeroAuthentifiantENT, core::ChaineVersLoginCrypte(ALogin));
}

void TServiceProfesseur::ModifierLoginInternetSelonMode(Cardinal ANumeroProfesseur, mc::TypeModeCalculLogin AModeLogin) {
  core::TypeLoginCrypte login;
  Base(FBaseXiQDR).RequetesAuthentifiant()->LoginSelonModeDeGenreProfesseurNumero(
      ANumeroProfesseur, Enumere<model::queries::TypeModeCalculLogin>(AModeLogin),
      TGenreAuth::GAut_Marvix, login);
  ModifierLoginCrypte(ANumeroProfesseur, &TProf::NumeroAuthentifiant, login);
}
void TServiceProfesseur::ModifierLoginENTSelonMode(Cardinal ANumeroProfesseur, mc::TypeModeCalculLogin AModeLogin) {
  core::TypeLoginCrypte login;
  Base(FBaseXiQDR).RequetesAuthentifiant()->LoginSelonModeDeGenreProfesseurNumero(
      ANumeroProfesseur, Enumere<model::queries::TypeModeCalculLogin>(AModeLogin),
      TGenreAuth::GAut_ENT, login);
  ModifierLoginCrypte(ANumeroProfesseur, &TProf::NumeroAuthentifiantENT, login);
}
QUORVEL_TABLEAU(ModifierLoginInternetSelonMode, mc::TypeModeCalculLogin)
QUORVEL_TABLEAU(ModifierLoginENTSelonMode, mc::TypeModeCalculLogin)

TRef<core::IResultat> TServiceProfesseur::ModifierLoginCAS(Cardinal ANumeroProfesseur, const String& ALoginCAS) {
  const core::TypeLoginCrypte login = core::HexaVersLoginCrypte(ALoginCAS);  // raises before any read
  auto& profs = Profs(FBaseXiQDR);
  VerifierModifiable(profs, ANumeroProfesseur);
  TProf p = profs.Get(ANumeroProfesseur);
  EnTransaction(*this, [&] {
    auto& logins = *Base(FBaseXiQDR).XiAuthentifiant();
    const auto s = Authentifiants(*FListeProxies);
    if (logins.Existe(p.NumeroAuthentifiantCAS)) {
      LeverSiErreur(s->ModifierLoginEnHexa(p.NumeroAuthentifiantCAS, core::LoginCrypteVersHexa(login)));
      return;
    }
    sh::TypeAuthentifiant a;
    logins.InitialiserArticle(a);
    a.GenreAuthentifiant = TGenreAuth::GAut_CAS;
    a.GenreConnexion = sh::TypeGenreConnexion::GConnex_PersonnelProfs;
    a.Login = login;
    LeverSiErreur(s->Creer(ContratDe<mc::TypeAuthentifiant>(a), p.NumeroAuthentifiantCAS));
    profs.ModifierCS(ANumeroProfesseur, p);
  });
  return {};
}

// --- passwords

void TServiceProfesseur::ModifierMotDePasseInternet(Cardinal ANumeroProfesseur, const String& AMotDePasseInternet,
                                                    bool AMasquerLeMot) {
  ModifierMotDePasseCrypte(ANumeroProfesseur, CoderMotDePasse(AMotDePasseInternet), AMasquerLeMot);
}
TRef<core::IResultat> TServiceProfesseur::ModifierMotDePasseInternetTableau(const TNumeros& ATableauProfesseurs,
                                                                            const String& AMotDePasseInternet,
                                                                            bool AMasquerLeMot, TOption AOption) {
  const auto motDePasse = CoderMotDePasse(AMotDePasseInternet);
  return ModifierTableau(Profs(FBaseXiQDR), ATableauProfesseurs, AOption,
                         [&](Cardinal n) { ModifierMotDePasseCrypte(n, motDePasse, AMasquerLeMot); });
}
void TServiceProfesseur::ModifierAleatoirementMotDePasseInternet(Cardinal ANumeroProfesseur, bool AMasquerLeMot,
                                                                 Cardinal ATailleMotDePasse) {
  ModifierMotDePasseCrypte(ANumeroProfesseur,
                           model::queries::TRequetesAuthentifiant::MotdePasseAleatoire(static_cast<core::Integer>(ATailleMotDePasse)),
                           AMasquerLeMot);
}
TRef<core::IResultat> TServiceProfesseur::ModifierAleatoirementMotDePasseInternetTableau(
    const TNumeros& ATableauProfesseurs, bool AMasquerLeMot, Cardinal ATailleMotDePasse, TOption AOption) {
  return ModifierTableau(Profs(FBaseXiQDR), ATableauProfesseurs, AOption, [&](Cardinal n) {
    ModifierAleatoirementMotDePasseInternet(n, AMasquerLeMot, ATailleMotDePasse);
  });
}

void TServiceProfesseur::ModifierMotDePasseBrisquet(Cardinal ANumeroProfesseur, const String& AMotDePasse,
                                                    bool AMasquerLeMot) {
  const TProf p = Profs(FBaseXiQDR).Get(ANumeroProfesseur);
  if (!Base(FBaseXiQDR).XiAuthentifiant()->Existe(p.NumeroAuthentifiantBrisquet))
    LeverResultat<TResultatBaseModificationImpossible>();
  EnTransaction(*this, [&] {
    const auto s = Authentifiants(*FListeProxies);
    LeverSiErreur(s->ModifierMotDePasseEnHexa(p.NumeroAuthentifiantBrisquet, AMotDePasse));
    LeverSiErreur(s->ModifierMasquerMotDePasse(p.NumeroAuthentifiantBrisquet, AMasquerLeMot));
  });
}
TRef<core::IResultat> TServiceProfesseur::ModifierMotDePasseBrisquetTableau(const TNumeros& ATableauProfesseurs,
                                                                            const String& AMotDePasse,
                                                                            TOption AOption) {
  return ModifierTableau(Profs(FBaseXiQDR), ATableauProfesseurs, AOption,
                         [&](Cardinal n) { ModifierMotDePasseBrisquet(n, AMotDePasse, false); });
}
TRef<core::IResultat> TServiceProfesseur::InitialiserMotDePasseBrisquetTableau(const TNumeros& ATableauProfesseurs) {
  return ModifierMotDePasseBrisquetTableau(ATableauProfesseurs,
                                           core::MotDePasseCrypteVersHexa(core::ChaineVersMotDePasseCrypte(u"")),
                                           objectdb::TypeOptionOperationTableau::OOT_ContinuerSiErreur);
}
TRef<core::IResultat> TServiceProfesseur::AffecterMotDePasseBrisquetAleatoireTableau(
    const TNumeros& ATableauProfesseurs, Cardinal ATailleMotDePasse, TOption AOption) {
  return ModifierTableau(Profs(FBaseXiQDR), ATableauProfesseurs, AOption, [&](Cardinal n) {
    const auto m = model::queries::TRequetesAuthentifiant::MotdePasseAleatoire(static_cast<core::Integer>(ATailleMotDePasse));
    ModifierMotDePasseBrisquet(n, core::MotDePasseCrypteVersHexa(m), false);
  });
}

// --- login records as a whole

void TServiceProfesseur::ModifierAuthentifiant(Cardinal ANumeroProfesseur, const mc::TypeAuthentifiant& AAuthentifiant,
                                               bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroProfesseur, &TProf::NumeroAuthentifiant, AAuthentifiant, AActualiserDate, true);
}
void TServiceProfesseur::ModifierAuthentifiantENT(Cardinal ANumeroProfesseur,
                                                  const mc::TypeAuthentifiant& AAuthentifiantENT, bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroProfesseur, &TProf::NumeroAuthentifiantENT, AAuthentifiantENT, AActualiserDate, false);
}
void TServiceProfesseur::ModifierAuthentifiantBrisquet(Cardinal ANumeroProfesseur,
                                                       const mc::TypeAuthentifiant& AAuthentifiantBrisquet,
                                                       bool AActualiserDate) {
  RemplacerAuthentifiant(ANumeroProfesseur, &TProf::NumeroAuthentifiantBrisquet, AAuthentifiantBrisquet,
                         AActualiserDate, false);
}
void TServiceProfesseur::ModifierAuthentifiantCAS(Cardinal ANumeroProfesseur,
                                                  const mc::TypeAuthentifiant& AAuthentifiantCAS, bool AActualiserDate) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    TProf p = profs.Get(ANumeroProfesseur);
    const auto s = Authentifiants(*FListeProxies);
    if (Base(FBaseXiQDR).XiAuthentifiant()->Existe(p.NumeroAuthentifiantCAS)) {
      LeverSiErreur(s->Modifier(p.NumeroAuthentifiantCAS, AAuthentifiantCAS, AActualiserDate));
      return;
    }
    LeverSiErreur(s->Creer(AAuthentifiantCAS, p.NumeroAuthentifiantCAS));
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

void TServiceProfesseur::AffecterAuthentifiantInitialDeGenre(Cardinal ANumeroProfesseur,
                                                             mc::TypeGenreAuthentifiant AGenreAuthentifiant) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    const TProf avant = profs.Get(ANumeroProfesseur);
    TProf p = avant;
    AffecterAuthentifiantInitial(p, Enumere<TGenreAuth>(AGenreAuthentifiant));
    profs.ModifierCS(ANumeroProfesseur, p);
    SupprimerAuthentifiantsQuittes(avant);
  });
}

// --- web-connection data

void TServiceProfesseur::ModifierDateDerniereConnexionInternet(Cardinal ANumeroProfesseur, core::TDateTime ADate) {
  const TProf p = Profs(FBaseXiQDR).Get(ANumeroProfesseur);
  ModifierParametresInternet(ANumeroProfesseur, ParametresAvecDateDeConnexion(p.ParametresInternet, ADate));
}

void TServiceProfesseur::ModifierDateDerniereModificationMotDePasseInternet(Cardinal ANumeroProfesseur,
                                                                            core::TDateTime ADate) {
  EnTransaction(*this, [&] {
    auto& profs = Profs(FBaseXiQDR);
    TProf p = profs.Get(ANumeroProfesseur);
    Authentifiants(*FListeProxies)->ModifierDateModifMDP(p.NumeroAuthentifiant, ADate);
    p.TentativeConnexionCompteAvecEchec[kIndiceDepuisChangement] = 0;
    profs.ModifierCS(ANumeroProfesseur, p);
  });
}

void TServiceProfesseur::ModifierDateDerniereTentativeConnexionCompteAvecEchec(Cardinal ANumeroProfesseur,
                                                                               core::TDateTime ADate) {
  const core::TDateTime maintenant = platform::HorlogeCourante().Maintenant();
  ModifierArticle(Profs(FBaseXiQDR), ANumeroProfesseur, [&](TProf& p) {
    CompterTentativeAvecEchec(p.TentativeConnexionCompteAvecEchec, ADate, maintenant);
    p.DateDerniereTentativeAuthentification = ADate;
  });
}

#undef QUORVEL_CONTRAINTE
#undef QUORVEL_CONTACT
#undef QUORVEL_TABLEAU
#undef QUORVEL_SETTER

}  // namespace services::shared
