#include "formats/shared/NetXiQdr_ProfesseurAncien.h"

#include <cstddef>
#include <functional>
#include <string_view>
#include <type_traits>
#include <typeinfo>

#include "core/Type_LoginCrypte.h"
#include "formats/shared/AuthentifiantsAnciens.h"
#include "model/queries/BaseXiQdr.h"
#include "model/queries/Requetes_Authentifiant.h"
#include "model/shared/TableQdr_Authentifiant.h"
#include "model/shared/TableQdr_AutorisationProfesseur.h"
#include "model/shared/TableQdr_Civilite.h"
#include "model/shared/TableQdr_ContraintesProfesseur.h"
#include "model/shared/TableQdr_Coordonnees.h"
#include "model/shared/TableQdr_Discipline.h"
#include "model/shared/TableQdr_Etablissement.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_Statut.h"
#include "objectdb/NetBase.h"
#include "platform/Horloge.h"

namespace formats::shared {

namespace ms = model::shared;
namespace mc = model::contracts;
using P = TypeProduitQuorvel;
using ms::TypeGenreAuthentifiant;

namespace {

// A row as ATable initialises one, filled by ARemplir, made locally (CreerCS)
// under the table's next ident; 0 without the table.
template <class Xi, class F>
Cardinal CreerLocalement(Xi* ATable, F ARemplir) {
  if (!ATable) return 0;
  typename Xi::TypeArticle ligne;
  ATable->InitialiserArticle(ligne);
  ARemplir(ligne);
  ligne.Ident = ATable->CompteurIdent() + 1;
  const Cardinal numero = ATable->CreerCS(ligne);
  if (numero != 0 && ATable->CompteurIdent() < ligne.Ident) ATable->SetCompteurIdent(ligne.Ident);
  return numero;
}

constexpr std::u16string_view kPrefixeLoginARenouveler = u"1RAZ";

}  // namespace

// ---- the fields the old layouts read otherwise ----

// Told apart by their exact type: a cast across the hierarchy cost a read of
// old rows about a tenth more.
const TTablesDuProfesseur* TablesDuProfesseurAncien(const TNetXiQdr& ANet) {
  const std::type_info& type = typeid(ANet);
#define QUORVEL_LECTEUR_(S) \
  if (type == typeid(TNetProfesseur##S)) return &static_cast<const TNetProfesseur##S&>(ANet);
  QUORVEL_PROFESSEURS_ANCIENS(QUORVEL_LECTEUR_)
#undef QUORVEL_LECTEUR_
  return nullptr;
}

namespace prof {
void CiviliteAncienne(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur) {
  auto* civilites = TableDuProfesseur<ms::TXiCivilite>(ANet);
  const Cardinal n = IdentEnNumeroDeserialisation(civilites, AIdent, false, ANet.Xi(), AErreur);
  if (civilites && civilites->LaCiviliteNeCorrespondPasALaCiviliteVide(n)) X.NumeroCivilite = n;
}

void DisciplineZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur) {
  auto* disciplines = TableDuProfesseur<ms::TXiDiscipline>(ANet);
  const Cardinal discipline = IdentEnNumeroDeserialisation(disciplines, AIdent, true, ANet.Xi(), AErreur);
  if (!disciplines || discipline != disciplines->NumeroAncienArticleVideZKT()) X.NumeroDiscipline = discipline;
}

// Its absence raises, and the reading drops the row with that message.
void EtablissementZKT(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>& AErreur) {
  const Cardinal etablissement = TLectureProfesseursAnciens::EtablissementTranslate(
      static_cast<const TLectureProfesseursAnciens*>(TablesDuProfesseurAncien(ANet)), ANet, AIdent);
  X.NumeroEtablissementVS = IdentEnNumeroDeserialisation(TableDuProfesseur<ms::TXiEtablissement>(ANet), etablissement,
                                                         false, ANet.Xi(), AErreur);
}

namespace {
ms::TXiAutorisationProfesseur* Profils(const TNetXiQdr& ANet) {
  return TableDuProfesseur<ms::TXiAutorisationProfesseur>(ANet);
}
}  // namespace

void Profil1(const TNetXiQdr& ANet, Cardinal, TypeProfesseur& X, TRef<core::IErreur>&) {
  if (auto* profils = Profils(ANet)) X.NumeroAutorisation = profils->NumeroArticleProfil1();
}

// A past-year row, whose profile may be none, is dropped from the teachers.
void ProfilAvant12(const TNetXiQdr& ANet, Cardinal AIdent, TypeProfesseur& X, TRef<core::IErreur>&) {
  auto* profils = Profils(ANet);
  const Cardinal trouve = AIdent != 0 && profils ? profils->IdentEnNumero(AIdent) : 0;
  X.NumeroAutorisation = trouve != 0 ? trouve : profils ? profils->NumeroArticleProfil1() : 0;
}
}  // namespace prof

Cardinal TLectureProfesseursAnciens::EtablissementTranslate(const TLectureProfesseursAnciens* ALecture,
                                                            const TNetXiQdr& ANet, Cardinal AIdent) {
  core::TDictionnaireConvertisseurs* dictionnaire = ANet.Convertisseurs();
  if (ALecture && ALecture->FEtablissementsVS && dictionnaire == ALecture->FDictionnaireEtablissementsVS)
    return ALecture->FEtablissementsVS->Translater(AIdent);
  return dictionnaire ? dictionnaire->Translater(kTranslateurEtablissementVSAvantMarvix, AIdent) : 0;
}

// ---- what the old readers share ----

template <class Stored>
void TNetProfesseurAncien<Stored>::FaireAvantLectureDonnee(TRef<core::IErreur>& AErreur) {
  TNetXiQdrType<TypeProfesseur, Stored>::FaireAvantLectureDonnee(AErreur);
  FHistorique = ConvertisseurProfesseurHistorique(this);
  FInspecteurs = ConvertisseurInspecteurPedagogique(this);
  FDictionnaireEtablissementsVS = this->Convertisseurs();
  FEtablissementsVS = nullptr;
  if (FDictionnaireEtablissementsVS)
    if (core::TObject* t = FDictionnaireEtablissementsVS->Get(kTranslateurEtablissementVSAvantMarvix))
      FEtablissementsVS = core::Interroger<core::ITranslateurCardinal>(core::InterfaceDe(t)).Get();
  objectdb::TNetBase* base = this->NetBaseObjet();
  if (!base) return;
  auto* table =
      dynamic_cast<objectdb::TCustomNetTable*>(base->GetNetDonneeDuNom(kZkt ? u"AUTORISATIONPROFESSEUR" : u"STATUT"));
  if (table) table->GererArticlesInitiaux(false);
}

template <class Stored>
model::queries::TRequetesAuthentifiant* TNetProfesseurAncien<Stored>::Requetes() {
  if (!FRequetesTrouvees && this->FBaseXi) {
    FRequetes = RequetesAuthentifiantDe(this->FBaseXi);
    FRequetesTrouvees = true;
  }
  return FRequetes;
}

template <class Stored>
Cardinal TNetProfesseurAncien<Stored>::CreerAuthentifiant(const TRef<mc::IServiceAuthentifiant>& AService,
                                                          TypeGenreAuthentifiant AGenre,
                                                          const core::TypeLoginCrypte& ALogin,
                                                          const core::TypeMotDePasseCrypte& AMotDePasse,
                                                          bool AMasquerMDP) {
  // The table's initialisation enciphers an empty login and password that
  // are replaced at once: made once, and dated for each row as it would be.
  if (!FAuthentifiantInitial) {
    FAuthentifiantInitial.emplace();
    if (auto* table = TableDe<ms::TXiAuthentifiant>()) table->InitialiserArticle(*FAuthentifiantInitial);
  }
  ms::TypeAuthentifiant a = *FAuthentifiantInitial;
  a.DateModifMDP = platform::HorlogeCourante().Maintenant();
  return CreerAuthentifiantParService(AService, std::move(a), AGenre, ms::TypeGenreConnexion::GConnex_PersonnelProfs,
                                      ALogin, AMotDePasse, AMasquerMDP);
}

template <class Stored>
core::TypeLoginCrypte TNetProfesseurAncien<Stored>::LoginInitial(const String& ANom, const String& APrenom,
                                                                 TypeGenreAuthentifiant AGenre) {
  const auto calcul = [&](model::queries::TRequetesAuthentifiant& r, core::TypeLoginCrypte& l) {
    r.LoginInitialDeGenreProfesseur(ANom, APrenom, AGenre, 0, l);
  };
  // By reference: a function object holding three references would be
  // allocated for each login.
  return LoginInitialParRequetes(Requetes(), std::cref(calcul));
}

// ---- this product's old information row ----

template <class Stored>
void TNetProfesseurAncien<Stored>::LireInfosProfesseur(Cardinal AIdentInfos, TypeProfesseur& X,
                                                       TRef<core::IErreur>& AErreur) {
  auto* infos = this->FBaseXi->template GetTable<TXiInfosProfesseurVlqAvantMarvix>();
  if (!infos) return;
  const Cardinal numero = IdentEnNumeroDeserialisation(infos, AIdentInfos, true, this->FXi, AErreur);
  const TypeInfosProfesseurVlqAvantMarvix* ligne = numero != 0 ? infos->Lire(numero) : nullptr;
  if (!ligne) {
    AjouterErreurConversion(u"Récupération des données infos Professeur non faites", AErreur);
    return;
  }
  // Logins still marked for renewal get a fresh initial one.
  auto* authentifiants = TableDe<ms::TXiAuthentifiant>();
  const auto service = ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi);
  for (const Cardinal n : {ligne->NumeroAuthentifiant, ligne->NumeroAuthentifiantENT, ligne->NumeroAuthentifiantCAS}) {
    const ms::TypeAuthentifiant* lu = authentifiants && n != 0 ? authentifiants->Lire(n) : nullptr;
    if (!lu || !core::LoginCrypteVersChaine(lu->Login).starts_with(kPrefixeLoginARenouveler)) continue;
    ms::TypeAuthentifiant a = *lu;
    a.Login = this->LoginInitial(X.Nom.VersChaine(), X.Prenom.VersChaine(), a.GenreAuthentifiant);
    a.GenreModifMDP = ms::TypeModificationMotDePasse::TMMDP_Initialisation;
    (void)ModifierParService(service, [&](mc::IServiceAuthentifiant& s) {
      return s.Modifier(n, CommeArticleContrat<mc::TypeAuthentifiant>(a), true);
    });
  }
  // The texts are cut to the row's capacity.
  const auto affecter = [](auto& ADans, const auto& ADe) { ADans = ADe; };
  QUORVEL_MEMES_CHAMPS(affecter, X, (*ligne), NumeroAuthentifiant, NumeroAuthentifiantENT, NumeroAuthentifiantCAS,
                       NumeroCoordonnees, NUMEN, ParametresInternet, DestinataireInfosGenerales,
                       ConsultationCDTAutorisee, CodeProfesseur, DateDerniereTentativeAuthentification,
                       TentativeConnexionCompteAvecEchec)
  X.DestinataireInfosParent = ligne->DestinataireInfosParents;
}

// ---- the rows ----

template <class Stored>
TRef<core::IErreur> TNetProfesseurAncien<Stored>::DeserialiserArticle(const Stored& N, TypeProfesseur& X,
                                                                      TypeNetCommande) {
  TRef<core::IErreur> erreur = LireDisposition(*this, N, X);
  if constexpr (kZkt) {
    // The rows the old row carried; a failure ends this block, unreported.
    try {
      X.NumeroContraintes = CreerLocalement(TableDe<ms::TXiContraintesProfesseur>(), [&](auto& c) {
        CopierChamps<prof::TravailEnDemiJournee<>, prof::MaxHeuresParJour<>, prof::MaxHeuresMatin<>,
                     prof::MaxHeuresApresMidi<>, prof::MaxMatinsTravailles<>, prof::MaxApresMidisTravailles<>,
                     prof::JoursLibresGarantis<>, prof::DemiJoursLibresGarantis<>,
                     prof::JoursEcourtesAuPlusTotGarantis<>, prof::NombreHeuresEcourteesAuPlusTot<>,
                     prof::JoursEcourtesAuPlusTardGarantis<>, prof::NombreHeuresEcourteesAuPlusTard<>>(N, c);
        if constexpr (kAvecChamp<Stored, prof::JoursConcernesDemiPension<>>) {
          const core::Byte jours = ValeurChamp<prof::JoursConcernesDemiPension<>>(N);
          c.JoursConcernesDemiPension = ms::TypeJoursSemaine::DepuisOctets(&jours);
        }
      });
      const String email = ValeurChamp<prof::EMail<>>(N).VersChaine();
      const bool accepteSMS = ValeurChamp<prof::AccepteSMS<>>(N) != 0;
      if (!email.empty() || accepteSMS) {
        X.NumeroCoordonnees = CreerLocalement(TableDe<ms::TXiCoordonnees>(), [&](auto& k) {
          k.SMSAutorise = accepteSMS;
          k.EMail = email;
          k.EMailAutorise = !email.empty();
        });
      }
      const String nom = X.Nom.VersChaine();
      const String prenom = X.Prenom.VersChaine();
      Cardinal* numeros[] = {&X.NumeroAuthentifiant, &X.NumeroAuthentifiantENT, &X.NumeroAuthentifiantBrisquet};
      const TypeGenreAuthentifiant genres[] = {TypeGenreAuthentifiant::GAut_Marvix, TypeGenreAuthentifiant::GAut_ENT,
                                               TypeGenreAuthentifiant::GAut_Brisquet};
      using model::queries::TRequetesAuthentifiant;
      const auto service = ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi);  // once for the three
      for (size_t i = 0; i < 3; ++i)
        *numeros[i] = this->CreerAuthentifiant(service, genres[i], this->LoginInitial(nom, prenom, genres[i]),
                                               TRequetesAuthentifiant::MotdePasseInitialDeGenre(genres[i]), false);
      if constexpr (kAvecChamp<Stored, prof::NomInspecteur<>>) {
        const String inspecteur = ValeurChamp<prof::NomInspecteur<>>(N).VersChaine();
        X.NumeroInspecteur = this->FInspecteurs
                                 ? this->FInspecteurs->ConvertirDepuisNom(inspecteur)
                                 : TConvertisseurInspecteurPedagogique(this->FBaseXi).ConvertirDepuisNom(inspecteur);
      }
    } catch (...) {
      // What was made before stays.
    }
  } else {
    TBaseXi* base = this->FBaseXi;
    const bool historique = ValeurChamp<prof::Historique<>>(N) != 0;
    // The teacher-edition password: the old 16-byte form deciphered and
    // upper-cased, the 28-byte one as stored.
    core::TypeMotDePasseCrypte motDePasse;
    if constexpr (std::is_same_v<decltype(ValeurChamp<prof::MotDePasse<>>(N)), core::TypeMotDePasseCrypte>)
      motDePasse = ValeurChamp<prof::MotDePasse<>>(N);
    else
      motDePasse = core::AncienMotDePasseVersMotDePasseCrypte(ValeurChamp<prof::MotDePasse<>>(N), false);
    // 8. A past-year teacher leaves the teachers; either way the old ident is
    // recorded with the ident it now names.
    Cardinal identPris = X.Ident;
    if (historique) {
      identPris = 0;
      const Cardinal numero =
          CreerParService(GetServiceProfesseurHistorique(base), [&](mc::IServiceProfesseurHistorique& s, Cardinal& n) {
            return s.Creer(X.Nom.VersChaine(), X.Prenom.VersChaine(), X.NumeroCivilite, n);
          });
      auto* anciens = base->template GetTable<TXiProfesseurHistorique>();
      if (const TypeProfesseurHistorique* cree = numero != 0 && anciens ? anciens->Lire(numero) : nullptr)
        identPris = cree->Ident;
    }
    if (this->FHistorique) {
      try {
        this->FHistorique->AjouterTranslation(X.Ident, identPris, historique);
      } catch (const core::EDoublonsNonAutorises&) {
        // A damaged base naming an ident twice: the first mapping stays.
      }
    }
    if (historique) return core::CreerRef<objectdb::TErreurAbandonLectureArticle>();
    // 9. The parts the old row left elsewhere, each only while nothing failed.
    if (!erreur) LireInfosProfesseur(ValeurChamp<prof::IdentInfosProfesseur<>>(N), X, erreur);
    if (!erreur) {
      X.NumeroAuthentifiantBrisquet = this->CreerAuthentifiant(
          ServiceRecense<mc::IServiceAuthentifiant>(this->FBaseXi), TypeGenreAuthentifiant::GAut_Brisquet,
          this->LoginInitial(X.Nom.VersChaine(), X.Prenom.VersChaine(), TypeGenreAuthentifiant::GAut_Brisquet),
          motDePasse, ValeurChamp<prof::MasquerMDP<>>(N) != 0);
      if (X.NumeroAuthentifiantBrisquet == 0)
        AjouterErreurConversion(u"Créetion de AuthentifiantBrisquet imposssible", erreur);
    }
    if (!erreur) {
      try {
        X.NumeroContraintes = CreerLocalement(TableDe<ms::TXiContraintesProfesseur>(), [](auto&) {});
        if (X.NumeroContraintes == 0)
          AjouterErreurConversion(u"Erreur de création de la contrainte professeur", erreur);
      } catch (...) {
        AjouterErreurConversion(u"Erreur de création de la contrainte professeur", erreur);
      }
    }
  }
  return erreur;
}

#define QUORVEL_INSTANCE_(S) template class TNetProfesseurAncien<TypeNetProfesseur##S>;
QUORVEL_PROFESSEURS_ANCIENS(QUORVEL_INSTANCE_)
#undef QUORVEL_INSTANCE_

// ---- converters ----

TConvertisseurRessourceHistorique* ConvertisseurProfesseurHistorique(objectdb::TNetXi* ANetXi) {
  return ConvertisseurEnregistre<TConvertisseurRessourceHistorique>(ANetXi);
}

void EnregistrerConvertisseursProfesseurAncien(objectdb::TNetXi* ANetXi, TypeProduitQuorvel AProduit,
                                               const core::TypeVersion& AVersion) {
  AjouterTranslateurUnique(ANetXi, TConvertisseurRessourceHistorique::kNom,
                           AProduit == P::Tzq_VELMARE && VersionAvant(AVersion, 12, 0, 0),
                           [] { return core::Creer<TConvertisseurRessourceHistorique>(); });
  // These bases have no establishments table, yet the old teachers name
  // one: without a translator every such teacher would be dropped with its
  // contact, constraints and logins. An empty one translates every ident to
  // 0 and keeps the teacher without establishment.
  AjouterTranslateurUnique(ANetXi, kTranslateurEtablissementVSAvantMarvix,
                           AProduit == P::Tzq_ZKT && VersionAvantSur(AVersion, 4, 16),
                           [] { return core::Creer<core::TTranslateurCardinal>(); });
}

}  // namespace formats::shared
