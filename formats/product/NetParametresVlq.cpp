#include "formats/product/NetParametresVlq.h"

#include <string_view>
#include <stdexcept>
#include <type_traits>
#include <utility>

#include "core/NormalisationBooleens.h"
#include "core/Resultat.h"

#include "core/SerialiseurParametres.h"
#include "formats/shared/NetTableQdr_Commun.h"
#include "formats/product/NetBaseVlq.h"
#include "formats/product/NetParametresPropriete.h"
#include "model/params/ParametresVLQ_Absence.h"
#include "model/params/ParametresVLQ_Brevet.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "model/params/ParametresVLQ_Configuration.h"
#include "model/params/ParametresVLQ_Export.h"
#include "model/params/ParametresVLQ_Impression.h"
#include "model/params/ParametresVLQ_LibelleHeure.h"
#include "model/params/ParametresVLQ_Monoposte.h"
#include "model/params/ParametresVLQ_Notation.h"
#include "model/params/ParametresVLQ_Propriete.h"
#include "model/params/ParametresVLQ_Zkt.h"
#include "model/params/ParametresVlq_Identite.h"
#include "objectdb/NetBase.h"
#include "objectdb/OrdresReseau.h"
#include "platform/GardeSortie.h"
#include "platform/Texte.h"

namespace formats::product {

namespace mp = model::params;
using formats::shared::TVersLigne;
using formats::shared::TVersStocke;

// ---- the common reading and writing ----

template <class Set>
TNetParametresVlq<Set>::TNetParametresVlq(core::IInterface* ANetBase, Set* AParametres)
    : TNetParametresBaseMarvix(ANetBase, TBlocParametresVlq<Set>::Nom, AParametres),
      FParametres(AParametres),
      FSerialisateur(
          core::CreerSerialisateurParametre(&core::DescriptionDe<typename TBlocParametresVlq<Set>::Enregistrement>())) {
}

// The guard right after the name. A record whose first bytes happen to be
// the guard's is told apart by the guard that follows it.
template <class Set>
bool TNetParametresVlq<Set>::SansRecord(core::IFormatter* F) {
  core::TStream* s = F->GetStream();
  const int64_t debut = s->Position();
  const platform::GardeSortie revenir([&] { s->SetPosition(debut); });
  Cardinal mot = 0;
  if (s->Read(&mot, 4) != 4 || mot != objectdb::kCanaryParametres) return false;
  s->SetPosition(debut);
  try {
    core::TSerialisateurParametre& serialisateur = *FSerialisateur->SerialisateurNatif();
    core::TConteneurParametre valeur(String(), &serialisateur);
    serialisateur.Lire(valeur.AdresseValeur(), *F, false);
    return s->Read(&mot, 4) != 4 || mot != objectdb::kCanaryParametres;
  } catch (std::exception&) {
    return true;  // no whole record there
  }
}

template <class Set>
void TNetParametresVlq<Set>::Lire(core::IFormatter* F) {
  using Bloc = TBlocParametresVlq<Set>;
  TNetParametresBaseMarvix::Lire(F);
  if (Bloc::kAutrefoisSansRecord && SansRecord(F)) {
    LireCanary(F);
    return;
  }
  core::TSerialisateurParametre& s = *FSerialisateur->SerialisateurNatif();
  core::TConteneurParametre valeur(String(), &s);
  s.Lire(valeur.AdresseValeur(), *F, false);
  core::NormaliserBooleens(core::DescriptionDe<typename Bloc::Enregistrement>(), valeur.AdresseValeur());
  LireSuite(F);
  LireCanary(F);
  Bloc::Champs(TVersLigne{}, *static_cast<const typename Bloc::Enregistrement*>(valeur.AdresseValeur()), *FParametres);
}

template <class Set>
void TNetParametresVlq<Set>::Ecrire(core::IFormatter* F) {
  using Bloc = TBlocParametresVlq<Set>;
  objectdb::TNetParametresBase::Ecrire(F);
  core::TSerialisateurParametre& s = *FSerialisateur->SerialisateurNatif();
  core::TConteneurParametre valeur(String(), &s);
  Bloc::Champs(TVersStocke{}, *static_cast<typename Bloc::Enregistrement*>(valeur.AdresseValeur()),
               std::as_const(*FParametres));
  s.Ecrire(valeur.AdresseValeur(), *F, false);
  EcrireSuite(F);
  EcrireCanary(F);
}

namespace {
template <class Sens>
constexpr bool kLecture = std::is_same_v<Sens, TVersLigne>;
// Read, a record whose ordinal field X is above Dernier is refused, before
// any value reaches the set.
template <class Sens, class V>
void Ordinal(const Sens&, V AValeur, Integer ADernier, const char16_t* AChamp) {
  if constexpr (kLecture<Sens>)
    if (const auto v = static_cast<Integer>(AValeur); v > ADernier)
      throw objectdb::EExceptionLectureFichier(core::FormaterMessage(
          u"Paramètres de base : %s = %d ne nomme aucune valeur (décalage ?)", {String(AChamp), v}));
}
}  // namespace
#define QUORVEL_ORDINAL_VLQ_(X, Dernier) Ordinal(s, r.X, Dernier, u"" #X)

// The body of set X's field list over the direction s, the record r and
// the set P (NetTableQdr_Commun.h).
#define QUORVEL_CHAMPS_BLOC_VLQ_(X)       \
  template <class Sens, class R, class S> \
  void TBlocParametresVlq<mp::TParametres##X>::Champs(const Sens& s, R& r, S& P)

// ---- CONFIGURATION ----

QUORVEL_CHAMPS_BLOC_VLQ_(Configuration) {
  using C = Ensemble;
  QUORVEL_PROPRIETES(s, r, P, C, NomFichierDOS, CompresserFichierDeNotes, GestionFilieres,
                     TailleMaxDocJointEtablissement)
  s.Groupe(P, &C::DatesFormateurs, &C::SetDatesFormateurs, [&](const auto& g, auto&& d) {
    QUORVEL_MEMES_CHAMPS(g, r, d, DateDebutFormation, DateDernierEnregistrement)
  });
  s.Groupe(P, &C::SuspensionImport, &C::SetSuspensionImport, [&](const auto& g, auto&& d) {
    g(r.DateFinSuspensionImport, d.DateFinSuspensionImport);
    for (size_t i = 0; i < 2; ++i) {
      QUORVEL_MEMES_CHAMPS(g, r.CreneauxSuspensionImport[i], d.CreneauxSuspensionImport[i],
                           QUORVEL_NOMS_VLQ(QUORVEL_CRENEAU_SUSPENSION_VLQ))
    }
  });
  QUORVEL_PROPRIETES(s, r, P, C, NumeroCourrier, GestionEntrepriseActive, GestionENTActive, GestionAppelsNonFaits,
                     GestionDemiPension)
  s.Groupe(P, &C::ParametresServiceParDefaut, &C::SetParametresServiceParDefaut, [&](const auto& g, auto&& d) {
    QUORVEL_MEMES_CHAMPS(g, r, d, AvecSousServices, AvecMoyennesSousServices, AvecMoyenneMatiere,
                         AppreciationParSousService, ProfResponsable, AfficherProfServiceSansSousServices,
                         AfficherProfServiceMonoEnseignant, ToutProfSurLigneResponsable, ProfSousMatiere,
                         MatiereSousService, MatiereProfSurMemeLigne)
  });
  s.Groupe(P, &C::ParametresDeconnexionAutomatique, &C::SetParametresDeconnexionAutomatique,
           [&](const auto& g, auto&& d) {
             g(r.DeconnexionAutomatique, d.Activation);
             g(r.DelaiDeconnexion, d.Delai);
           });
  QUORVEL_PROPRIETES(s, r, P, C, VerrouillerCDTVises)
}

// ---- LIBELLEHEURE ----

QUORVEL_CHAMPS_BLOC_VLQ_(LibelleHeure) {
  s.Groupe(P, &Ensemble::LibelleHeures, &Ensemble::SetLibelleHeures, [&](const auto& g, auto&& l) {
    for (size_t p = 0; p < l.size(); ++p)
      for (size_t i = 0; i < l[p].size(); ++i) {
        QUORVEL_MEMES_CHAMPS(g, r.LibelleHeures[p][i], l[p][i], QUORVEL_NOMS_VLQ(QUORVEL_INFOS_HEURE_VLQ))
      }
  });
}

// ---- NOTATION ----

QUORVEL_CHAMPS_BLOC_VLQ_(Notation) {
  QUORVEL_ORDINAL_VLQ_(GenreHyperNoteParDefaut, mp::kDernierGenreHyperNote);
  QUORVEL_ORDINAL_VLQ_(NotationParDefaut, mp::kDernierGenreNotation);
  QUORVEL_PROPRIETES(s, r, P, Ensemble, QUORVEL_NOMS_VLQ(QUORVEL_NOTATION_VLQ))
}

// ---- PROPRIETE ----

QUORVEL_CHAMPS_BLOC_VLQ_(Propriete) {
  using Pr = Ensemble;
  QUORVEL_PROPRIETES(s, r, P, Pr, IdentificateurBase, ProfesseurProprietaire)
  s.Groupe(P, &Pr::ParametresArchivage, &Pr::SetParametresArchivage, [&](const auto& g, auto&& a) {
    QUORVEL_MEMES_CHAMPS(g, r, a, ArchivageActif, HeureArchivage, NombreArchives, RepertoireArchivage,
                         DateProchainArchivage, AvecPhoto, AvecLettreType, AvecDocJoint)
  });
  s.Groupe(P, &Pr::ParametresSauvegarde, &Pr::SetParametresSauvegarde, [&](const auto& g, auto&& a) {
    QUORVEL_MEMES_CHAMPS(g, r, a, SauvegardeActive, FrequenceSauvegarde, RepertoireSauvegarde,
                         CompteurDerniereSauvegarde, DateDerniereSauvegarde)
  });
  QUORVEL_PROPRIETES(s, r, P, Pr, NomBaseVelmare, DateDerniereModification, DateDerniereMAJSMS, CarteIdentite)
}

// ---- BRISQUET ----

QUORVEL_CHAMPS_BLOC_VLQ_(Brisquet) {
  s.Propriete(r.BaseModifieeParProf, P, &Ensemble::GetBaseModifieeParProf, &Ensemble::SetBaseModifieeParProf);
  s.Propriete(r.DateDerniereGenerationBrisquet, P, &Ensemble::GetDateDerniereGenerationBrisquet,
              &Ensemble::SetDateDerniereGenerationBrisquet);
}

void TNetParametresBrisquet::LireSuite(core::IFormatter* F) {
  mp::TCompteurIdentBaseDOrigine& c = *FParametres->GetCompteurIdentBaseDOrigine();
  c.DeserialiserTout(F, nullptr);
  // The stored header may say temporary: the set owns this object, which the
  // collector must never free.
  c.SetEstTemporaire(false);
  Integer taille = 0;
  F->ReadInteger(taille);
  core::TStream* s = F->GetStream();
  if (taille < 4 || (s && taille > s->GetSize() - s->Position()))
    throw objectdb::EExceptionLectureFichier(u"Paramètres Brisquet : taille des lignes supprimées invalide");
  FEncodageLu = F->GetEncodage();
  FArticlesSupprimesLus.resize(static_cast<size_t>(taille));
  if (F->ReadBuffer(FArticlesSupprimesLus.data(), taille) != taille)
    throw objectdb::EExceptionLectureFichier(u"Paramètres Brisquet : lignes supprimées tronquées");
}

void TNetParametresBrisquet::EcrireSuite(core::IFormatter* F) {
  FParametres->GetCompteurIdentBaseDOrigine()->SerialiserTout(F, nullptr);
  auto* base = dynamic_cast<objectdb::TNetBase*>(FNetBase);
  objectdb::TBaseXi* xi = base ? base->GetBaseXi() : nullptr;
  mp::TArticlesSupprimes& supprimes = *FParametres->GetArticlesSupprimes();
  // Built apart: every count and size is known before the section goes out.
  core::TMemoryStream section, lignes;
  const auto fSection = core::Creer<core::TBinaryFormatter>(F->GetEncodage(), true, &section, false);
  const auto fLignes = core::Creer<core::TBinaryFormatter>(F->GetEncodage(), true, &lignes, false);
  Integer tables = 0;
  for (Integer i = 0; xi && i < xi->NombreTables(); ++i) {
    objectdb::TXiClientServeur_* table = xi->GetTableParIndice(i);
    objectdb::TXiClientServeur_* copies = supprimes.GetArticles(table);
    const String nom = mp::TArticlesSupprimes::NomDonnee(*table);
    objectdb::TCustomNetDonnee* donnee = copies ? base->GetNetDonneeDuNom(nom) : nullptr;
    objectdb::TNetXi* net = donnee ? donnee->CommeNetXi() : nullptr;
    if (!net || copies->NombreArticles() == 0) continue;
    lignes.Clear();
    core::TConteneurParametre* conteneur = net->CreerConteneurNetArticle();
    const platform::GardeSortie rendre([&] { net->DetruireConteneurNetArticle(conteneur); });
    const core::TCardinalDynArray numeros = copies->NumerosArticles();
    for (const Cardinal n : numeros) {
      // A reference to a row deleted since has no ident left: it goes as none.
      core::IgnorerResultat(net->SerialiserArticle_(copies->Contenu(n), conteneur, objectdb::TypeNetCommande::C, 0),
                            u"a reference to a row deleted since is stored as none");
      net->EcrireNetArticle(fLignes.get(), conteneur);
    }
    fSection->WriteString(nom);
    fSection->WriteInteger(static_cast<Integer>(numeros.size()));
    fSection->WriteInteger(static_cast<Integer>(lignes.GetSize()));
    fSection->WriteBuffer(lignes.Memory(), static_cast<Integer>(lignes.GetSize()));
    ++tables;
  }
  F->WriteInteger(static_cast<Integer>(section.GetSize()) + 4);
  F->WriteInteger(tables);
  if (section.GetSize() > 0) F->WriteBuffer(section.Memory(), static_cast<Integer>(section.GetSize()));
}

TRef<core::IErreur> TNetParametresBrisquet::LireNetArticlesSupprimes() {
  mp::TArticlesSupprimes& supprimes = *FParametres->GetArticlesSupprimes();
  supprimes.Vider();
  core::TMemoryStream memoire(std::exchange(FArticlesSupprimesLus, {}));
  auto* base = dynamic_cast<objectdb::TNetBase*>(FNetBase);
  if (memoire.GetSize() == 0 || !base) return {};
  const auto f = core::Creer<core::TBinaryFormatter>(FEncodageLu, true, &memoire, false);
  TRef<core::IErreur> avertissements;
  const auto coupe = [] {
    return objectdb::EExceptionLectureFichier(u"Lignes supprimées de la base Brisquet : données tronquées");
  };
  try {
    Integer tables = 0;
    f->ReadInteger(tables);
    for (Integer t = 0; t < tables; ++t) {
      String nom;
      Integer nombre = 0, taille = 0;
      f->ReadString(nom);
      f->ReadInteger(nombre);
      f->ReadInteger(taille);
      if (nombre < 0 || taille < 0 || taille > memoire.Restant()) throw coupe();
      const int64_t fin = memoire.Position() + taille;
      objectdb::TCustomNetDonnee* donnee = base->GetNetDonneeDuNom(nom);
      objectdb::TNetXi* net = donnee ? donnee->CommeNetXi() : nullptr;
      if (!net || !net->Xi()) {
        core::AjouterAErreur(core::NouvelleErreur(core::FormaterMessage(
                                 u"Lignes supprimées de la table %s, que la base ne connaît plus : ignorées", {nom})),
                             avertissements, u"Lecture des lignes supprimées");
        memoire.SetPosition(fin);
        continue;
      }
      core::TConteneurParametre* conteneur = net->CreerConteneurNetArticle();
      const platform::GardeSortie rendre([&] { net->DetruireConteneurNetArticle(conteneur); });
      for (Integer i = 0; i < nombre; ++i) {
        if (memoire.Position() >= fin) throw coupe();
        void* ligne = net->Xi()->AllouerBufferTemporaire(true);
        const platform::GardeSortie liberer([&] { net->Xi()->LibererBufferTemporaire(ligne); });
        net->LireNetArticle(f.get(), conteneur);
        core::IgnorerResultat(net->DeserialiserArticle_(conteneur, ligne, objectdb::TypeNetCommande::C),
                              u"a reference to a row the base no longer holds reads as none");
        supprimes.AjouterContenuArticleSupprime(net->Xi(), ligne);
      }
      if (memoire.Position() != fin) throw coupe();
    }
  } catch (core::EReadError&) {
    throw coupe();
  }
  return avertissements;
}

// ---- ZKT ----

QUORVEL_CHAMPS_BLOC_VLQ_(Zkt) {
  using Z = Ensemble;
  using M = mp::TMethodesEnsembleMessagesDAlerteImportAutoZkt;
  QUORVEL_ORDINAL_VLQ_(FrequenceDActivation, mp::kDerniereFrequenceDActivation);
  QUORVEL_ORDINAL_VLQ_(ImportAutomatiqueDe, mp::kDernierImportAutomatique);
  QUORVEL_PROPRIETES(s, r, P, Z, TablePeriodeNotation)
  s.Groupe(P, &Z::ParametresLectureAutoZkT, &Z::SetParametresLectureAutoZkT, [&](const auto& g, auto&& l) {
    QUORVEL_MEMES_CHAMPS(g, r, l, FrequenceDActivation, HeureImport, IntervalleDImport, RepertoireDeLecture,
                         DateGenerationZkT)
    g.Par(r.MessagesDAlerte, l.MessagesDAlerte, &M::EnsembleEnCardinal, &M::CardinalEnEnsemble);
    QUORVEL_MEMES_CHAMPS(g, r, l, DateTimeProchainImportAutoZkT, ImportAutomatiqueDe)
  });
}

// ---- IMPRESSION ----

QUORVEL_CHAMPS_BLOC_VLQ_(Impression) {
  using I = Ensemble;
  using MR = mp::TMethodesOptionsImpressionServiceReleve;
  using MB = mp::TMethodesOptionsImpressionServiceBulletin;
  QUORVEL_PROPRIETES(s, r, P, I, ImprimerMoyenneGenerale, ImpressionAlarmeSurNombrePages,
                     ImpressionSeuilAlarmeSurNombrePages)
  s.Groupe(P, &I::ParamImpServicesReleve, &I::SetParamImpServicesReleve, [&](const auto& g, auto&& d) {
    for (size_t k = 0; k < 2; ++k)
      g.Par(r.ReleveImprimer[k], d.Imprimer[k], &MR::EnsembleEnCardinal, &MR::CardinalEnEnsemble);
    g(r.ReleveImprimerAnnotation, d.ImprimerAnnotation);
  });
  s.Groupe(P, &I::ParamImpBulletin, &I::SetParamImpBulletin, [&](const auto& g, auto&& d) {
    for (size_t k = 0; k < 2; ++k)
      g.Par(r.BulletinImprimer[k], d.Imprimer[k], &MB::EnsembleEnCardinal, &MB::CardinalEnEnsemble);
    g(r.BulletinImprimerAnnotation, d.ImprimerAnnotation);
  });
}

// ---- IDENTITE ----

QUORVEL_CHAMPS_BLOC_VLQ_(Identite) {
  QUORVEL_ORDINAL_VLQ_(AlignementTexte, mp::kDernierAlignementTexte);
  // The pictures as their bytes; a damaged one is read as none, journalled,
  // rather than failing the base.
  if constexpr (kLecture<Sens>) {
    const auto octets = [](const std::vector<Byte>& v) {
      return std::string_view(reinterpret_cast<const char*>(v.data()), v.size());
    };
    P.SetBitmapSignature(Ensemble::BitmapRecu(octets(r.BitmapSignature), u"Signature"));
    P.SetBitmapLogo(Ensemble::BitmapRecu(octets(r.BitmapLogo), u"Logo"));
  } else {
    const auto octets = [](const platform::TBitmap& b) {
      return std::vector<Byte>(b.Octets().begin(), b.Octets().end());
    };
    r.BitmapSignature = octets(P.BitmapSignature());
    r.BitmapLogo = octets(P.BitmapLogo());
  }
  s.Groupe(P, &Ensemble::InfosLogo, &Ensemble::SetInfosLogo, [&](const auto& g, auto&& i) {
    QUORVEL_MEMES_CHAMPS(g, r, i, AfficherLeLogo, CheminDeLImage, TailleR, TailleB, AfficherLeTexte, Proportions,
                         AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur,
                         AlignementTexte)
  });
}

// ---- absences, national exam, export ----

QUORVEL_CHAMPS_BLOC_VLQ_(Absence) {
  using A = Ensemble;
  QUORVEL_PROPRIETES(s, r, P, A, DemiJourneeBruteBulletin, ReglementAbsenceAuto)
  s.Groupe(P, &A::InfosMotifInconnu, &A::SetInfosMotifInconnu, [&](const auto& g, auto&& i) {
    g(r.InfosMotifInconnu[0], i.IdentLettreTypeAbsence);
    g(r.InfosMotifInconnu[1], i.IdentLettreTypeRetard);
    g(r.InfosMotifInconnu[2], i.IdentSMSTypeAbsence);
    g(r.InfosMotifInconnu[3], i.IdentSMSTypeRetard);
  });
  QUORVEL_PROPRIETES(s, r, P, A, PriseEnCompteCoursCalculDansDJ, SaisieAbsOuverteAutorisee, DureeRetardDefaut,
                     AutorisationProfASupprimerAbsenceVS)
}

// The thresholds are set one kind of automatic assignment at a time.
QUORVEL_CHAMPS_BLOC_VLQ_(Brevet) {
  QUORVEL_ORDINAL_VLQ_(ArrondiGeneral, mp::kDernierArrondi);
  QUORVEL_PROPRIETES(s, r, P, Ensemble, ArrondiGeneral)
  if constexpr (kLecture<Sens>) {
    P.SetSeuilAffectationMaitrise(mp::TypeGenreAffectationAuto::Aff_Auto_MaitriseA2, r.SeuilAffectationMaitrise[0]);
    P.SetSeuilAffectationMaitrise(mp::TypeGenreAffectationAuto::Aff_Auto_Avis, r.SeuilAffectationMaitrise[1]);
  } else {
    r.SeuilAffectationMaitrise = P.SeuilAffectationMaitrise();
  }
  QUORVEL_PROPRIETES(s, r, P, Ensemble, MasquerMatiereHistoireDesArts)
}

QUORVEL_CHAMPS_BLOC_VLQ_(Export) {
  QUORVEL_ORDINAL_VLQ_(OptionExportMMNonCalculees, mp::kDerniereOptionExportMMNonCalculees);
  QUORVEL_PROPRIETES(s, r, P, Ensemble, QUORVEL_NOMS_VLQ(QUORVEL_EXPORT_VLQ))
}

// ---- single station ----

QUORVEL_CHAMPS_BLOC_VLQ_(Monoposte) {
  using M = Ensemble;
  // The stored record and the set's value hold the same fields.
  const auto fonctionnalites = [](auto& AFonctionnalites) {
    return [&](const auto& g, auto&& f) {
      QUORVEL_MEMES_CHAMPS(g, AFonctionnalites, f, QUORVEL_NOMS_VLQ(QUORVEL_FONCTIONNALITES_CONSULT_VLQ))
    };
  };
  QUORVEL_PROPRIETES(s, r, P, M, MotDePasseConsult1, MotDePasseConsult2)
  s.Groupe(P, &M::FonctionnalitesConsultationMode1, &M::SetFonctionnalitesConsultationMode1,
           fonctionnalites(r.FonctionnalitesConsultationMode1));
  s.Groupe(P, &M::FonctionnalitesConsultationMode2, &M::SetFonctionnalitesConsultationMode2,
           fonctionnalites(r.FonctionnalitesConsultationMode2));
  s.Groupe(P, &M::FonctionnalitesConsult, &M::SetFonctionnalitesConsult, fonctionnalites(r.FonctionnalitesConsult));
  QUORVEL_PROPRIETES(s, r, P, M, BaseConsultable, NombreEnregistrements)
}

#define QUORVEL_INSTANCIER_BLOC_VLQ_(X, NOM, SansRecord) template class TNetParametresVlq<mp::TParametres##X>;
QUORVEL_BLOCS_PARAMETRES_VLQ(QUORVEL_INSTANCIER_BLOC_VLQ_)
#undef QUORVEL_INSTANCIER_BLOC_VLQ_

// ---- registration ----

namespace {

// Set's block of class Bloc, over AXi's set, added to ADonnee.
template <class Bloc, class Set>
Bloc* AjouterBloc(TNetBaseVlq& ABase, objectdb::TBaseXi& AXi, objectdb::TNetDonneeParametresBase& ADonnee) {
  Set* set = nullptr;
  for (Integer i = 0; !set && i < AXi.NombreParametresBase(); ++i)
    set = dynamic_cast<Set*>(AXi.GetParametresBaseParIndice(i));
  if (!set) throw std::logic_error("the product's in-memory base lacks one of its parameter sets");
  auto bloc = core::Creer<Bloc>(static_cast<objectdb::INetBaseDonnees*>(&ABase), set);
  Bloc* r = bloc.get();
  ADonnee.AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(bloc.release()));
  return r;
}
// The property set's block also fills the base file's volume facts.
template <class Set>
using TNetBlocVlq =
    std::conditional_t<std::is_same_v<Set, mp::TParametresPropriete>, TNetParametresPropriete, TNetParametresVlq<Set>>;
template <class Set>
constexpr bool kBrisquetSeulement = std::is_same_v<Set, mp::TParametresBrisquet>;
// AFaire.operator()<Set>() for each set in its block's order.
template <class F>
void PourChaqueSetVlq(F&& AFaire) {
#define QUORVEL_SET_VLQ_(X, NOM, SansRecord) AFaire.template operator()<mp::TParametres##X>();
  QUORVEL_BLOCS_PARAMETRES_VLQ(QUORVEL_SET_VLQ_)
#undef QUORVEL_SET_VLQ_
}

}  // namespace

const std::vector<TBlocRegistreVlq>& RegistreBlocsParametresVlq() {
  static const std::vector<TBlocRegistreVlq> r = [] {
    std::vector<TBlocRegistreVlq> blocs;
    PourChaqueSetVlq([&]<class Set>() {
      using Bloc = TBlocParametresVlq<Set>;
      blocs.push_back({Bloc::Nom, &core::DescriptionDe<typename Bloc::Enregistrement>, kBrisquetSeulement<Set>,
                       Bloc::kAutrefoisSansRecord});
    });
    return blocs;
  }();
  return r;
}

// The single-teacher edition's block aside.
void DeclarerBlocsParametresVlq(TNetBaseVlq& ABase, objectdb::TNetDonneeParametresBase& ADonnee) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  if (!xi) throw std::logic_error("the product blocks need the in-memory base attached");
  PourChaqueSetVlq([&]<class Set>() {
    if constexpr (!kBrisquetSeulement<Set>) AjouterBloc<TNetBlocVlq<Set>, Set>(ABase, *xi, ADonnee);
  });
}

TNetParametresBrisquet* DeclarerNetParametresBrisquetVlq(TNetBaseVlq& ABase) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  TNetDonneeParametresBaseVLQ* donnee = ABase.NetDonneeParametresBaseVLQ();
  if (!xi || !donnee) throw std::logic_error("the edition block needs the in-memory base and PARAMBASE");
  return AjouterBloc<TNetParametresBrisquet, mp::TParametresBrisquet>(ABase, *xi, *donnee);
}

namespace {

objectdb::TNetParametresBase& BlocControle(TNetBaseVlq& ABase, const String& ANom) {
  auto* donnee =
      dynamic_cast<objectdb::TNetDonneeParametresBase*>(ABase.GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  objectdb::TNetParametresBase* bloc = donnee ? donnee->GetParametre(ANom) : nullptr;
  if (!bloc) throw std::logic_error("the product base lacks the parameter block " + platform::U8(ANom));
  return *bloc;
}

}  // namespace

std::vector<String> BlocsControleVlq(bool ABrisquet) {
  std::vector<String> r = {u"GRL",          u"CONFIGURATION", u"CTCT",     u"ZKT",      u"ANNEE",
                           u"LIBELLEHEURE", u"ABSENCE",       u"BREVET",   u"EXPORT",   u"NOTATION",
                           u"IMPRESSION",   u"PROPRIETE",     u"IDENTITE", u"MONOPOSTE"};
  if (ABrisquet) r.push_back(u"BRISQUET");
  return r;
}

void EcrireBlocsControleVlq(TNetBaseVlq& ABase, core::IFormatter* AFormatter) {
  for (const String& nom : BlocsControleVlq(ABase.EstBaseBrisquet())) BlocControle(ABase, nom).Ecrire(AFormatter);
}

void LireBlocsControleVlq(TNetBaseVlq& ABase, core::IFormatter* AFormatter) {
  for (const String& nom : BlocsControleVlq(ABase.EstBaseBrisquet())) BlocControle(ABase, nom).Lire(AFormatter);
}

}  // namespace formats::product
