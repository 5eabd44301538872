#include "formats/product/NetParametresVlq.h"

#include <boost/mp11/algorithm.hpp>
#include <boost/mp11/list.hpp>
#include <stdexcept>
#include <type_traits>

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

TNetParametresVlqBase::TNetParametresVlqBase(core::IInterface* ANetBase, const String& ANom,
                                             objectdb::TParametresBase* AParametres,
                                             const core::TDescriptionType& AEnregistrement, bool AAutrefoisSansRecord)
    : TNetParametresBaseMarvix(ANetBase, ANom, AParametres),
      FEnregistrement(AEnregistrement),
      FSerialisateur(core::CreerSerialisateurParametre(&AEnregistrement)),
      FAutrefoisSansRecord(AAutrefoisSansRecord) {}

// The guard right after the name. A record whose first bytes happen to be
// the guard's is told apart by the guard that follows it.
bool TNetParametresVlqBase::SansRecord(core::IFormatter* F) {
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

void TNetParametresVlqBase::Lire(core::IFormatter* F) {
  TNetParametresBaseMarvix::Lire(F);
  if (FAutrefoisSansRecord && SansRecord(F)) {
    LireCanary(F);
    return;
  }
  core::TSerialisateurParametre& s = *FSerialisateur->SerialisateurNatif();
  core::TConteneurParametre valeur(String(), &s);
  s.Lire(valeur.AdresseValeur(), *F, false);
  core::NormaliserBooleens(FEnregistrement, valeur.AdresseValeur());
  LireSuite(F);
  LireCanary(F);
  Appliquer(valeur.AdresseValeur());
}

void TNetParametresVlqBase::Ecrire(core::IFormatter* F) {
  objectdb::TNetParametresBase::Ecrire(F);
  core::TSerialisateurParametre& s = *FSerialisateur->SerialisateurNatif();
  core::TConteneurParametre valeur(String(), &s);
  Extraire(valeur.AdresseValeur());
  s.Ecrire(valeur.AdresseValeur(), *F, false);
  EcrireSuite(F);
  EcrireCanary(F);
}

namespace {
[[noreturn]] void RefuserOrdinal(const char16_t* AChamp, Integer AValeur) {
  throw objectdb::EExceptionLectureFichier(core::FormaterMessage(
      u"Paramètres de base : %s = %d ne nomme aucune valeur (décalage ?)", {String(AChamp), AValeur}));
}
}  // namespace

// A block whose record and set hold the same values: one field list
// Champs(sens, record, set) extracts and applies them (NetTableQdr_Commun.h);
// AVerifier refuses a record before anything changes.
#define QUORVEL_BLOC_PAR_CHAMPS_(Set, Champs, AVerifier)                                    \
  TBlocParametresVlq<Set>::Enregistrement TBlocParametresVlq<Set>::Extraire(const Set& P) { \
    Enregistrement r;                                                                       \
    Champs(TVersStocke{}, r, P);                                                            \
    return r;                                                                               \
  }                                                                                         \
  void TBlocParametresVlq<Set>::Appliquer(Set& P, const Enregistrement& r) {                \
    AVerifier(r);                                                                           \
    Champs(TVersLigne{}, r, P);                                                             \
  }

// ---- CONFIGURATION ----

namespace {
template <class Sens, class R, class S>
void ChampsConfiguration(const Sens& s, R& r, S& P) {
  using C = mp::TParametresConfiguration;
  QUORVEL_PROPRIETES(s, r, P, C, NomFichierDOS, CompresserFichierDeNotes, GestionFilieres,
                     TailleMaxDocJointEtablissement)
  s.Groupe(P, &C::DatesFormateurs, &C::SetDatesFormateurs, [&](const auto& g, auto&& d) {
    QUORVEL_MEMES_CHAMPS(g, r, d, DateDebutFormation, DateDernierEnregistrement)
  });
  s.Groupe(P, &C::SuspensionImport, &C::SetSuspensionImport, [&](const auto& g, auto&& d) {
    g(r.DateFinSuspensionImport, d.DateFinSuspensionImport);
    for (size_t i = 0; i < 2; ++i) {
      g(r.CreneauxSuspensionImport[i].Actif, d.CreneauxSuspensionImport[i].Actif);
      g(r.CreneauxSuspensionImport[i].HeureDebut, d.CreneauxSuspensionImport[i].HeureDebut);
      g(r.CreneauxSuspensionImport[i].HeureFin, d.CreneauxSuspensionImport[i].HeureFin);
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
  s.Propriete(r.VerrouillerCDTVises, P, &C::VerrouillerCDTVises, &C::SetVerrouillerCDTVises);
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresConfiguration, ChampsConfiguration, [](const auto&) {})

// ---- LIBELLEHEURE ----

namespace {
template <class Sens, class R, class S>
void ChampsLibelleHeure(const Sens& s, R& r, S& P) {
  using L = mp::TParametresLibelleHeure;
  s.Groupe(P, &L::LibelleHeures, &L::SetLibelleHeures, [&](const auto& g, auto&& l) {
    for (size_t p = 0; p < l.size(); ++p)
      for (size_t i = 0; i < l[p].size(); ++i) {
        QUORVEL_MEMES_CHAMPS(g, r.LibelleHeures[p][i], l[p][i], StrHeure, Heure, VisibleEcran, VisibleImpression)
      }
  });
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresLibelleHeure, ChampsLibelleHeure, [](const auto&) {})

// ---- NOTATION ----

namespace {
template <class Sens, class R, class S>
void ChampsNotation(const Sens& s, R& r, S& P) {
  using N = mp::TParametresNotation;
  QUORVEL_PROPRIETES(s, r, P, N, GenreHyperNoteParDefaut, EcartHyperNoteHaut, EcartHyperNoteBas,
                     AfficherMoyenneGenerale, ResultatAfficherRegroupement, NotationParDefaut, BaremeServiceNotation,
                     TableauTailleMaxAppreciation)
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresNotation, ChampsNotation, [](const TypeNetParametresNotationVlq& r) {
  if (r.GenreHyperNoteParDefaut > mp::kDernierGenreHyperNote)
    RefuserOrdinal(u"GenreHyperNoteParDefaut", r.GenreHyperNoteParDefaut);
  if (r.NotationParDefaut > mp::kDernierGenreNotation) RefuserOrdinal(u"NotationParDefaut", r.NotationParDefaut);
})

// ---- PROPRIETE ----

namespace {
template <class Sens, class R, class S>
void ChampsPropriete(const Sens& s, R& r, S& P) {
  using Pr = mp::TParametresPropriete;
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
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresPropriete, ChampsPropriete, [](const auto&) {})

// ---- BRISQUET ----

TypeNetParametresBrisquetVlq TBlocParametresVlq<mp::TParametresBrisquet>::Extraire(const mp::TParametresBrisquet& P) {
  return {P.GetBaseModifieeParProf(), P.GetDateDerniereGenerationBrisquet()};
}

void TBlocParametresVlq<mp::TParametresBrisquet>::Appliquer(mp::TParametresBrisquet& P,
                                                            const TypeNetParametresBrisquetVlq& r) {
  P.SetBaseModifieeParProf(r.BaseModifieeParProf);
  P.SetDateDerniereGenerationBrisquet(r.DateDerniereGenerationBrisquet);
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
  const auto formateur = [&] { return core::Creer<core::TBinaryFormatter>(F->GetEncodage(), true, nullptr, false); };
  const auto pSection = formateur(), pLignes = formateur();
  core::TBinaryFormatter& section = *pSection;
  core::TBinaryFormatter& lignes = *pLignes;
  Integer tables = 0;
  std::vector<uint8_t> contenu;
  for (Integer i = 0; xi && i < xi->NombreTables(); ++i) {
    objectdb::TXiClientServeur_* table = xi->GetTableParIndice(i);
    objectdb::TXiClientServeur_* copies = supprimes.GetArticles(table);
    const String nom = mp::TArticlesSupprimes::NomDonnee(*table);
    objectdb::TCustomNetDonnee* donnee = copies ? base->GetNetDonneeDuNom(nom) : nullptr;
    objectdb::TNetXi* net = donnee ? donnee->CommeNetXi() : nullptr;
    if (!net || copies->NombreArticles() == 0) continue;
    auto* flux = static_cast<core::TMemoryStream*>(lignes.Stream());
    flux->SetSize(0);
    flux->SetPosition(0);
    core::TConteneurParametre* conteneur = net->CreerConteneurNetArticle();
    const platform::GardeSortie rendre([&] { net->DetruireConteneurNetArticle(conteneur); });
    Integer nombre = 0;
    for (const Cardinal n : copies->NumerosArticles()) {
      // A reference to a row deleted since has no ident left: it goes as none.
      core::IgnorerResultat(net->SerialiserArticle_(copies->Contenu(n), conteneur, objectdb::TypeNetCommande::C, 0),
                            u"a reference to a row deleted since is stored as none");
      net->EcrireNetArticle(&lignes, conteneur);
      ++nombre;
    }
    section.WriteString(nom);
    section.WriteInteger(nombre);
    section.WriteInteger(static_cast<Integer>(flux->GetSize()));
    section.WriteBuffer(flux->Donnees().data(), static_cast<Integer>(flux->GetSize()));
    ++tables;
  }
  auto* flux = static_cast<core::TMemoryStream*>(section.Stream());
  F->WriteInteger(static_cast<Integer>(flux->GetSize()) + 4);
  F->WriteInteger(tables);
  if (flux->GetSize() > 0) F->WriteBuffer(flux->Donnees().data(), static_cast<Integer>(flux->GetSize()));
}

TRef<core::IErreur> TNetParametresBrisquet::LireNetArticlesSupprimes() {
  mp::TArticlesSupprimes& supprimes = *FParametres->GetArticlesSupprimes();
  supprimes.Vider();
  const std::vector<uint8_t> octets = std::move(FArticlesSupprimesLus);
  FArticlesSupprimesLus.clear();
  if (octets.empty()) return {};
  auto* base = dynamic_cast<objectdb::TNetBase*>(FNetBase);
  if (!base) return {};
  core::TMemoryStream memoire;
  memoire.Write(octets.data(), static_cast<Integer>(octets.size()));
  memoire.SetPosition(0);
  const auto pf = core::Creer<core::TBinaryFormatter>(FEncodageLu, true, &memoire, false);
  core::TBinaryFormatter& f = *pf;
  TRef<core::IErreur> avertissements;
  const auto coupe = [] {
    return objectdb::EExceptionLectureFichier(u"Lignes supprimées de la base Brisquet : données tronquées");
  };
  try {
    Integer tables = 0;
    f.ReadInteger(tables);
    for (Integer t = 0; t < tables; ++t) {
      String nom;
      Integer nombre = 0, taille = 0;
      f.ReadString(nom);
      f.ReadInteger(nombre);
      f.ReadInteger(taille);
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
        net->LireNetArticle(&f, conteneur);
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

namespace {
template <class Sens, class R, class S>
void ChampsZkt(const Sens& s, R& r, S& P) {
  using Z = mp::TParametresZkt;
  using M = mp::TMethodesEnsembleMessagesDAlerteImportAutoZkt;
  s.Propriete(r.TablePeriodeNotation, P, &Z::TablePeriodeNotation, &Z::SetTablePeriodeNotation);
  s.Groupe(P, &Z::ParametresLectureAutoZkT, &Z::SetParametresLectureAutoZkT, [&](const auto& g, auto&& l) {
    QUORVEL_MEMES_CHAMPS(g, r, l, FrequenceDActivation, HeureImport, IntervalleDImport, RepertoireDeLecture,
                         DateGenerationZkT)
    g.Par(r.MessagesDAlerte, l.MessagesDAlerte, &M::EnsembleEnCardinal, &M::CardinalEnEnsemble);
    QUORVEL_MEMES_CHAMPS(g, r, l, DateTimeProchainImportAutoZkT, ImportAutomatiqueDe)
  });
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresZkt, ChampsZkt, [](const TypeNetParametresZktVlq& r) {
  if (r.FrequenceDActivation > mp::kDerniereFrequenceDActivation)
    RefuserOrdinal(u"FrequenceDActivation", r.FrequenceDActivation);
  if (r.ImportAutomatiqueDe > mp::kDernierImportAutomatique)
    RefuserOrdinal(u"ImportAutomatiqueDe", r.ImportAutomatiqueDe);
})

// ---- IMPRESSION ----

namespace {
template <class Sens, class R, class S>
void ChampsImpression(const Sens& s, R& r, S& P) {
  using I = mp::TParametresImpression;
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
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresImpression, ChampsImpression, [](const auto&) {})

// ---- IDENTITE ----

namespace {
// The logo's fields (the pictures go apart: a damaged one reads as none).
template <class Sens, class R, class I>
void ChampsLogo(const Sens& g, R& r, I& i) {
  QUORVEL_MEMES_CHAMPS(g, r, i, AfficherLeLogo, CheminDeLImage, TailleR, TailleB, AfficherLeTexte, Proportions,
                       AffichageADroite, AffichageCadre, Texte, AutorisationTexte, Police, Height, Style, Couleur,
                       AlignementTexte)
}
}  // namespace

TypeNetParametresIdentiteVlq TBlocParametresVlq<mp::TParametresIdentite>::Extraire(const mp::TParametresIdentite& P) {
  TypeNetParametresIdentiteVlq r;
  const auto octets = [](const platform::TBitmap& b) { return std::vector<Byte>(b.Octets().begin(), b.Octets().end()); };
  r.BitmapSignature = octets(P.BitmapSignature());
  r.BitmapLogo = octets(P.BitmapLogo());
  ChampsLogo(TVersStocke{}, r, P.InfosLogo());
  return r;
}

void TBlocParametresVlq<mp::TParametresIdentite>::Appliquer(mp::TParametresIdentite& P,
                                                            const TypeNetParametresIdentiteVlq& r) {
  if (r.AlignementTexte > mp::kDernierAlignementTexte) RefuserOrdinal(u"AlignementTexte", r.AlignementTexte);
  mp::TypeInfosLogo i;
  ChampsLogo(TVersLigne{}, r, i);
  // A damaged picture is read as none, journalled, rather than failing the base.
  const auto octets = [](const std::vector<Byte>& v) {
    return std::string_view(reinterpret_cast<const char*>(v.data()), v.size());
  };
  P.SetBitmapSignature(mp::TParametresIdentite::BitmapRecu(octets(r.BitmapSignature), u"Signature"));
  P.SetBitmapLogo(mp::TParametresIdentite::BitmapRecu(octets(r.BitmapLogo), u"Logo"));
  P.SetInfosLogo(i);
}

// ---- absences, national exam, export ----

namespace {
template <class Sens, class R, class S>
void ChampsAbsence(const Sens& s, R& r, S& P) {
  using A = mp::TParametresAbsence;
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
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresAbsence, ChampsAbsence, [](const auto&) {})

TypeNetParametresBrevetVlq TBlocParametresVlq<mp::TParametresBrevet>::Extraire(const mp::TParametresBrevet& P) {
  TypeNetParametresBrevetVlq r;
  r.ArrondiGeneral = static_cast<Byte>(P.ArrondiGeneral());
  r.SeuilAffectationMaitrise = P.SeuilAffectationMaitrise();
  r.MasquerMatiereHistoireDesArts = P.MasquerMatiereHistoireDesArts();
  return r;
}

void TBlocParametresVlq<mp::TParametresBrevet>::Appliquer(mp::TParametresBrevet& P,
                                                          const TypeNetParametresBrevetVlq& r) {
  if (r.ArrondiGeneral > mp::kDernierArrondi) RefuserOrdinal(u"ArrondiGeneral", r.ArrondiGeneral);
  P.SetArrondiGeneral(static_cast<mp::TypeArrondi>(r.ArrondiGeneral));
  P.SetSeuilAffectationMaitrise(mp::TypeGenreAffectationAuto::Aff_Auto_MaitriseA2, r.SeuilAffectationMaitrise[0]);
  P.SetSeuilAffectationMaitrise(mp::TypeGenreAffectationAuto::Aff_Auto_Avis, r.SeuilAffectationMaitrise[1]);
  P.SetMasquerMatiereHistoireDesArts(r.MasquerMatiereHistoireDesArts);
}

namespace {
template <class Sens, class R, class S>
void ChampsExport(const Sens& s, R& r, S& P) {
  QUORVEL_PROPRIETES(s, r, P, mp::TParametresExport, OptionExportMMNonCalculees, OptionExportMMFacultative)
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresExport, ChampsExport, [](const TypeNetParametresExportVlq& r) {
  if (r.OptionExportMMNonCalculees > mp::kDerniereOptionExportMMNonCalculees)
    RefuserOrdinal(u"OptionExportMMNonCalculees", r.OptionExportMMNonCalculees);
})

// ---- single station ----

namespace {
// The stored record and the set's value hold the same fields.
template <class Sens, class R, class F>
void Fonctionnalites(const Sens& g, R& r, F& f) {
  QUORVEL_MEMES_CHAMPS(g, r, f, InfosEleves, Absences, HyperNotes, Bulletins, Orientations, Impressions, ImprBulletins,
                       Statistiques, AbsencesSemaineEnCours, NbSemainesAvant, NbSemainesApres, PunitionsEtSanctions,
                       Fct_Inutilisee2, Fct_Inutilisee3)
}
template <class Sens, class R, class S>
void ChampsMonoposte(const Sens& s, R& r, S& P) {
  using M = mp::TParametresMonoposte;
  QUORVEL_PROPRIETES(s, r, P, M, MotDePasseConsult1, MotDePasseConsult2)
  s.Groupe(P, &M::FonctionnalitesConsultationMode1, &M::SetFonctionnalitesConsultationMode1,
           [&](const auto& g, auto&& f) { Fonctionnalites(g, r.FonctionnalitesConsultationMode1, f); });
  s.Groupe(P, &M::FonctionnalitesConsultationMode2, &M::SetFonctionnalitesConsultationMode2,
           [&](const auto& g, auto&& f) { Fonctionnalites(g, r.FonctionnalitesConsultationMode2, f); });
  s.Groupe(P, &M::FonctionnalitesConsult, &M::SetFonctionnalitesConsult,
           [&](const auto& g, auto&& f) { Fonctionnalites(g, r.FonctionnalitesConsult, f); });
  QUORVEL_PROPRIETES(s, r, P, M, BaseConsultable, NombreEnregistrements)
}
}  // namespace
QUORVEL_BLOC_PAR_CHAMPS_(mp::TParametresMonoposte, ChampsMonoposte, [](const auto&) {})

// ---- registration ----

namespace {

template <class Set>
TBlocRegistreVlq EntreeBloc(bool ABrisquetSeulement = false) {
  return {TBlocParametresVlq<Set>::Nom, &core::DescriptionDe<typename TBlocParametresVlq<Set>::Enregistrement>,
          ABrisquetSeulement, kBlocAutrefoisSansRecordVlq<Set>};
}

template <class S>
S* SetDe(objectdb::TBaseXi& ABase) {
  for (Integer i = 0; i < ABase.NombreParametresBase(); ++i)
    if (auto* s = dynamic_cast<S*>(ABase.GetParametresBaseParIndice(i))) return s;
  throw std::logic_error("the product's in-memory base lacks one of its parameter sets");
}

// The product's sets in their blocks' order, the single-teacher edition's
// aside; the property set's block also fills the base file's volume facts.
using TSetsVlq = boost::mp11::mp_list<mp::TParametresConfiguration, mp::TParametresZkt, mp::TParametresLibelleHeure,
                                      mp::TParametresAbsence, mp::TParametresBrevet, mp::TParametresExport,
                                      mp::TParametresNotation, mp::TParametresImpression, mp::TParametresPropriete,
                                      mp::TParametresIdentite, mp::TParametresMonoposte>;
template <class Set>
struct TNetBlocVlq {
  using Type = TNetParametresVlq<Set>;
};
template <>
struct TNetBlocVlq<mp::TParametresPropriete> {
  using Type = TNetParametresPropriete;
};
template <class F>
void PourChaqueSetVlq(F&& AFaire) {
  boost::mp11::mp_for_each<boost::mp11::mp_transform<std::type_identity, TSetsVlq>>(
      [&](auto ASet) { AFaire.template operator()<typename decltype(ASet)::type>(); });
}

}  // namespace

const std::vector<TBlocRegistreVlq>& RegistreBlocsParametresVlq() {
  static const std::vector<TBlocRegistreVlq> r = [] {
    std::vector<TBlocRegistreVlq> blocs;
    PourChaqueSetVlq([&]<class Set>() { blocs.push_back(EntreeBloc<Set>()); });
    blocs.push_back(EntreeBloc<mp::TParametresBrisquet>(true));
    return blocs;
  }();
  return r;
}

void DeclarerBlocsParametresVlq(TNetBaseVlq& ABase, objectdb::TNetDonneeParametresBase& ADonnee) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  if (!xi) throw std::logic_error("the product blocks need the in-memory base attached");
  core::IInterface* moi = static_cast<objectdb::INetBaseDonnees*>(&ABase);
  PourChaqueSetVlq([&]<class Set>() {
    auto bloc = core::Creer<typename TNetBlocVlq<Set>::Type>(moi, SetDe<Set>(*xi));
    ADonnee.AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(bloc.release()));
  });
}

TNetParametresBrisquet* DeclarerNetParametresBrisquetVlq(TNetBaseVlq& ABase) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  TNetDonneeParametresBaseVLQ* donnee = ABase.NetDonneeParametresBaseVLQ();
  if (!xi || !donnee) throw std::logic_error("the edition block needs the in-memory base and PARAMBASE");
  auto bloc = core::Creer<TNetParametresBrisquet>(static_cast<objectdb::INetBaseDonnees*>(&ABase),
                                                  SetDe<mp::TParametresBrisquet>(*xi));
  TNetParametresBrisquet* r = bloc.get();
  donnee->AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(bloc.release()));
  return r;
}

namespace {

objectdb::TNetParametresBase& BlocControle(TNetBaseVlq& ABase, const String& ANom) {
  auto* donnee = dynamic_cast<objectdb::TNetDonneeParametresBase*>(
      ABase.GetNetDonneeDuNom(objectdb::kNomDonneeParametresBase));
  objectdb::TNetParametresBase* bloc = donnee ? donnee->GetParametre(ANom) : nullptr;
  if (!bloc) throw std::logic_error("the product base lacks the parameter block " + platform::U8(ANom));
  return *bloc;
}

}  // namespace

std::vector<String> BlocsControleVlq(bool ABrisquet) {
  std::vector<String> r = {u"GRL",    u"CONFIGURATION", u"CTCT",       u"ZKT",       u"ANNEE",
                           u"LIBELLEHEURE", u"ABSENCE",  u"BREVET",     u"EXPORT",    u"NOTATION",
                           u"IMPRESSION",   u"PROPRIETE", u"IDENTITE",  u"MONOPOSTE"};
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
