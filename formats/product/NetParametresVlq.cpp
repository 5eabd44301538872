#include "formats/product/NetParametresVlq.h"

#include <stdexcept>

#include "core/NormalisationBooleens.h"
#include "core/Resultat.h"

#include "core/SerialiseurParametres.h"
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

// ---- CONFIGURATION ----

TypeNetParametresConfigurationVlq TBlocParametresVlq<mp::TParametresConfiguration>::Extraire(
    const mp::TParametresConfiguration& P) {
  TypeNetParametresConfigurationVlq r;
  r.NomFichierDOS = P.NomFichierDOS();
  r.CompresserFichierDeNotes = P.CompresserFichierDeNotes();
  r.GestionFilieres = P.GestionFilieres();
  r.TailleMaxDocJointEtablissement = P.TailleMaxDocJointEtablissement();
  r.DateDebutFormation = P.DatesFormateurs().DateDebutFormation;
  r.DateDernierEnregistrement = P.DatesFormateurs().DateDernierEnregistrement;
  r.DateFinSuspensionImport = P.SuspensionImport().DateFinSuspensionImport;
  for (size_t i = 0; i < 2; ++i) {
    const auto& c = P.SuspensionImport().CreneauxSuspensionImport[i];
    r.CreneauxSuspensionImport[i] = {c.Actif, c.HeureDebut, c.HeureFin};
  }
  r.NumeroCourrier = P.NumeroCourrier();
  r.GestionEntrepriseActive = P.GestionEntrepriseActive();
  r.GestionENTActive = P.GestionENTActive();
  r.GestionAppelsNonFaits = P.GestionAppelsNonFaits();
  r.GestionDemiPension = P.GestionDemiPension();
  const mp::TypeParametresServiceParDefaut& s = P.ParametresServiceParDefaut();
  r.AvecSousServices = s.AvecSousServices;
  r.AvecMoyennesSousServices = s.AvecMoyennesSousServices;
  r.AvecMoyenneMatiere = s.AvecMoyenneMatiere;
  r.AppreciationParSousService = s.AppreciationParSousService;
  r.ProfResponsable = s.ProfResponsable;
  r.AfficherProfServiceSansSousServices = s.AfficherProfServiceSansSousServices;
  r.AfficherProfServiceMonoEnseignant = s.AfficherProfServiceMonoEnseignant;
  r.ToutProfSurLigneResponsable = s.ToutProfSurLigneResponsable;
  r.ProfSousMatiere = s.ProfSousMatiere;
  r.MatiereSousService = s.MatiereSousService;
  r.MatiereProfSurMemeLigne = s.MatiereProfSurMemeLigne;
  r.DeconnexionAutomatique = P.ParametresDeconnexionAutomatique().Activation;
  r.DelaiDeconnexion = P.ParametresDeconnexionAutomatique().Delai;
  r.VerrouillerCDTVises = P.VerrouillerCDTVises();
  return r;
}

void TBlocParametresVlq<mp::TParametresConfiguration>::Appliquer(mp::TParametresConfiguration& P,
                                                                 const TypeNetParametresConfigurationVlq& r) {
  P.SetNomFichierDOS(r.NomFichierDOS);
  P.SetCompresserFichierDeNotes(r.CompresserFichierDeNotes);
  P.SetGestionFilieres(r.GestionFilieres);
  P.SetTailleMaxDocJointEtablissement(r.TailleMaxDocJointEtablissement);
  P.SetDatesFormateurs({r.DateDebutFormation, r.DateDernierEnregistrement});
  mp::TypeSuspensionImport suspension;
  suspension.DateFinSuspensionImport = r.DateFinSuspensionImport;
  for (size_t i = 0; i < 2; ++i) {
    const auto& c = r.CreneauxSuspensionImport[i];
    suspension.CreneauxSuspensionImport[i] = {c.Actif, c.HeureDebut, c.HeureFin};
  }
  P.SetSuspensionImport(suspension);
  P.SetNumeroCourrier(r.NumeroCourrier);
  P.SetGestionEntrepriseActive(r.GestionEntrepriseActive);
  P.SetGestionENTActive(r.GestionENTActive);
  P.SetGestionAppelsNonFaits(r.GestionAppelsNonFaits);
  P.SetGestionDemiPension(r.GestionDemiPension);
  P.SetParametresServiceParDefaut({r.AvecSousServices, r.AvecMoyennesSousServices, r.AvecMoyenneMatiere,
                                   r.AppreciationParSousService, r.ProfResponsable,
                                   r.AfficherProfServiceSansSousServices, r.AfficherProfServiceMonoEnseignant,
                                   r.ToutProfSurLigneResponsable, r.ProfSousMatiere, r.MatiereSousService,
                                   r.MatiereProfSurMemeLigne});
  P.SetParametresDeconnexionAutomatique({r.DeconnexionAutomatique, r.DelaiDeconnexion});
  P.SetVerrouillerCDTVises(r.VerrouillerCDTVises);
}

// ---- LIBELLEHEURE ----

TypeNetParametresLibelleHeureVlq TBlocParametresVlq<mp::TParametresLibelleHeure>::Extraire(
    const mp::TParametresLibelleHeure& P) {
  TypeNetParametresLibelleHeureVlq r;
  for (size_t p = 0; p < r.LibelleHeures.size(); ++p)
    for (size_t i = 0; i < r.LibelleHeures[p].size(); ++i) {
      const mp::TypeInfosHeure& c = P.LibelleHeures()[p][i];
      r.LibelleHeures[p][i] = {c.StrHeure, c.Heure, c.VisibleEcran, c.VisibleImpression};
    }
  return r;
}

void TBlocParametresVlq<mp::TParametresLibelleHeure>::Appliquer(mp::TParametresLibelleHeure& P,
                                                                const TypeNetParametresLibelleHeureVlq& r) {
  mp::TypeLibelleHeures l{};
  for (size_t p = 0; p < l.size(); ++p)
    for (size_t i = 0; i < l[p].size(); ++i) {
      const TypeNetInfosHeureVlq& c = r.LibelleHeures[p][i];
      l[p][i] = {c.StrHeure, c.Heure, c.VisibleEcran, c.VisibleImpression};
    }
  P.SetLibelleHeures(l);
}

// ---- NOTATION ----

TypeNetParametresNotationVlq TBlocParametresVlq<mp::TParametresNotation>::Extraire(const mp::TParametresNotation& P) {
  TypeNetParametresNotationVlq r;
  r.GenreHyperNoteParDefaut = static_cast<Byte>(P.GenreHyperNoteParDefaut());
  r.EcartHyperNoteHaut = P.EcartHyperNoteHaut();
  r.EcartHyperNoteBas = P.EcartHyperNoteBas();
  r.AfficherMoyenneGenerale = P.AfficherMoyenneGenerale();
  r.ResultatAfficherRegroupement = P.ResultatAfficherRegroupement();
  r.NotationParDefaut = static_cast<Byte>(P.NotationParDefaut());
  r.BaremeServiceNotation = P.BaremeServiceNotation();
  r.TableauTailleMaxAppreciation = P.TableauTailleMaxAppreciation();
  return r;
}

void TBlocParametresVlq<mp::TParametresNotation>::Appliquer(mp::TParametresNotation& P,
                                                            const TypeNetParametresNotationVlq& r) {
  // Checked before anything changes.
  if (r.GenreHyperNoteParDefaut > mp::kDernierGenreHyperNote)
    RefuserOrdinal(u"GenreHyperNoteParDefaut", r.GenreHyperNoteParDefaut);
  if (r.NotationParDefaut > mp::kDernierGenreNotation) RefuserOrdinal(u"NotationParDefaut", r.NotationParDefaut);
  P.SetGenreHyperNoteParDefaut(static_cast<mp::TypeGenreHyperNote>(r.GenreHyperNoteParDefaut));
  P.SetEcartHyperNoteHaut(r.EcartHyperNoteHaut);
  P.SetEcartHyperNoteBas(r.EcartHyperNoteBas);
  P.SetAfficherMoyenneGenerale(r.AfficherMoyenneGenerale);
  P.SetResultatAfficherRegroupement(r.ResultatAfficherRegroupement);
  P.SetNotationParDefaut(static_cast<mp::TypeGenreNotation>(r.NotationParDefaut));
  P.SetBaremeServiceNotation(r.BaremeServiceNotation);
  P.SetTableauTailleMaxAppreciation(r.TableauTailleMaxAppreciation);
}

// ---- PROPRIETE ----

TypeNetParametresProprieteVlq TBlocParametresVlq<mp::TParametresPropriete>::Extraire(
    const mp::TParametresPropriete& P) {
  TypeNetParametresProprieteVlq r;
  r.IdentificateurBase = P.IdentificateurBase();
  r.ProfesseurProprietaire = P.ProfesseurProprietaire();
  const mp::TypeParametresArchivage& a = P.ParametresArchivage();
  r.ArchivageActif = a.ArchivageActif;
  r.HeureArchivage = a.HeureArchivage;
  r.NombreArchives = a.NombreArchives;
  r.RepertoireArchivage = a.RepertoireArchivage;
  r.DateProchainArchivage = a.DateProchainArchivage;
  r.AvecPhoto = a.AvecPhoto;
  r.AvecLettreType = a.AvecLettreType;
  r.AvecDocJoint = a.AvecDocJoint;
  const mp::TypeParametresSauvegarde& s = P.ParametresSauvegarde();
  r.SauvegardeActive = s.SauvegardeActive;
  r.FrequenceSauvegarde = s.FrequenceSauvegarde;
  r.RepertoireSauvegarde = s.RepertoireSauvegarde;
  r.CompteurDerniereSauvegarde = s.CompteurDerniereSauvegarde;
  r.DateDerniereSauvegarde = s.DateDerniereSauvegarde;
  r.NomBaseVelmare = P.NomBaseVelmare();
  r.DateDerniereModification = P.DateDerniereModification();
  r.DateDerniereMAJSMS = P.DateDerniereMAJSMS();
  r.CarteIdentite = P.CarteIdentite();
  return r;
}

void TBlocParametresVlq<mp::TParametresPropriete>::Appliquer(mp::TParametresPropriete& P,
                                                             const TypeNetParametresProprieteVlq& r) {
  P.SetIdentificateurBase(r.IdentificateurBase);
  P.SetProfesseurProprietaire(r.ProfesseurProprietaire);
  P.SetParametresArchivage({r.ArchivageActif, r.HeureArchivage, r.NombreArchives, r.RepertoireArchivage,
                            r.DateProchainArchivage, r.AvecPhoto, r.AvecLettreType, r.AvecDocJoint});
  P.SetParametresSauvegarde({r.SauvegardeActive, r.FrequenceSauvegarde, r.RepertoireSauvegarde,
                             r.CompteurDerniereSauvegarde, r.DateDerniereSauvegarde});
  P.SetNomBaseVelmare(r.NomBaseVelmare);
  P.SetDateDerniereModification(r.DateDerniereModification);
  P.SetDateDerniereMAJSMS(r.DateDerniereMAJSMS);
  P.SetCarteIdentite(r.CarteIdentite);
}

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

TypeNetParametresZktVlq TBlocParametresVlq<mp::TParametresZkt>::Extraire(const mp::TParametresZkt& P) {
  TypeNetParametresZktVlq r;
  r.TablePeriodeNotation = P.TablePeriodeNotation();
  const mp::TypeParametresLectureAutoZkT& l = P.ParametresLectureAutoZkT();
  r.FrequenceDActivation = static_cast<Byte>(l.FrequenceDActivation);
  r.HeureImport = l.HeureImport;
  r.IntervalleDImport = l.IntervalleDImport;
  r.RepertoireDeLecture = l.RepertoireDeLecture;
  r.DateGenerationZkT = l.DateGenerationZkT;
  r.MessagesDAlerte = mp::TMethodesEnsembleMessagesDAlerteImportAutoZkt::EnsembleEnCardinal(l.MessagesDAlerte);
  r.DateTimeProchainImportAutoZkT = l.DateTimeProchainImportAutoZkT;
  r.ImportAutomatiqueDe = static_cast<Byte>(l.ImportAutomatiqueDe);
  return r;
}

void TBlocParametresVlq<mp::TParametresZkt>::Appliquer(mp::TParametresZkt& P, const TypeNetParametresZktVlq& r) {
  if (r.FrequenceDActivation > mp::kDerniereFrequenceDActivation)
    RefuserOrdinal(u"FrequenceDActivation", r.FrequenceDActivation);
  if (r.ImportAutomatiqueDe > mp::kDernierImportAutomatique) RefuserOrdinal(u"ImportAutomatiqueDe", r.ImportAutomatiqueDe);
  P.SetTablePeriodeNotation(r.TablePeriodeNotation);
  mp::TypeParametresLectureAutoZkT l;
  l.FrequenceDActivation = static_cast<mp::TypeFrequenceDActivation>(r.FrequenceDActivation);
  l.HeureImport = r.HeureImport;
  l.IntervalleDImport = r.IntervalleDImport;
  l.RepertoireDeLecture = r.RepertoireDeLecture;
  l.DateGenerationZkT = r.DateGenerationZkT;
  l.MessagesDAlerte = mp::TMethodesEnsembleMessagesDAlerteImportAutoZkt::CardinalEnEnsemble(r.MessagesDAlerte);
  l.DateTimeProchainImportAutoZkT = r.DateTimeProchainImportAutoZkT;
  l.ImportAutomatiqueDe = static_cast<mp::TypeImportAutomatique>(r.ImportAutomatiqueDe);
  P.SetParametresLectureAutoZkT(l);
}

// ---- IMPRESSION ----

TypeNetParametresImpressionVlq TBlocParametresVlq<mp::TParametresImpression>::Extraire(
    const mp::TParametresImpression& P) {
  using MR = mp::TMethodesOptionsImpressionServiceReleve;
  using MB = mp::TMethodesOptionsImpressionServiceBulletin;
  TypeNetParametresImpressionVlq r;
  r.ImprimerMoyenneGenerale = P.ImprimerMoyenneGenerale();
  r.ImpressionAlarmeSurNombrePages = P.ImpressionAlarmeSurNombrePages();
  r.ImpressionSeuilAlarmeSurNombrePages = P.ImpressionSeuilAlarmeSurNombrePages();
  for (size_t g = 0; g < 2; ++g) {
    r.ReleveImprimer[g] = MR::EnsembleEnCardinal(P.ParamImpServicesReleve().Imprimer[g]);
    r.BulletinImprimer[g] = MB::EnsembleEnCardinal(P.ParamImpBulletin().Imprimer[g]);
  }
  r.ReleveImprimerAnnotation = P.ParamImpServicesReleve().ImprimerAnnotation;
  r.BulletinImprimerAnnotation = P.ParamImpBulletin().ImprimerAnnotation;
  return r;
}

void TBlocParametresVlq<mp::TParametresImpression>::Appliquer(mp::TParametresImpression& P,
                                                              const TypeNetParametresImpressionVlq& r) {
  using MR = mp::TMethodesOptionsImpressionServiceReleve;
  using MB = mp::TMethodesOptionsImpressionServiceBulletin;
  P.SetImprimerMoyenneGenerale(r.ImprimerMoyenneGenerale);
  P.SetImpressionAlarmeSurNombrePages(r.ImpressionAlarmeSurNombrePages);
  P.SetImpressionSeuilAlarmeSurNombrePages(r.ImpressionSeuilAlarmeSurNombrePages);
  mp::TypeConfigurationImpressionServiceReleve releve;
  mp::TypeParametresImpressionBulletin bulletin;
  for (size_t g = 0; g < 2; ++g) {
    releve.Imprimer[g] = MR::CardinalEnEnsemble(r.ReleveImprimer[g]);
    bulletin.Imprimer[g] = MB::CardinalEnEnsemble(r.BulletinImprimer[g]);
  }
  releve.ImprimerAnnotation = r.ReleveImprimerAnnotation;
  bulletin.ImprimerAnnotation = r.BulletinImprimerAnnotation;
  P.SetParamImpServicesReleve(releve);
  P.SetParamImpBulletin(bulletin);
}

// ---- IDENTITE ----

TypeNetParametresIdentiteVlq TBlocParametresVlq<mp::TParametresIdentite>::Extraire(const mp::TParametresIdentite& P) {
  TypeNetParametresIdentiteVlq r;
  const auto octets = [](const platform::TBitmap& b) { return std::vector<Byte>(b.Octets().begin(), b.Octets().end()); };
  r.BitmapSignature = octets(P.BitmapSignature());
  r.BitmapLogo = octets(P.BitmapLogo());
  const mp::TypeInfosLogo& i = P.InfosLogo();
  r.AfficherLeLogo = i.AfficherLeLogo;
  r.CheminDeLImage = i.CheminDeLImage;
  r.TailleR = i.TailleR;
  r.TailleB = i.TailleB;
  r.AfficherLeTexte = i.AfficherLeTexte;
  r.Proportions = i.Proportions;
  r.AffichageADroite = i.AffichageADroite;
  r.AffichageCadre = i.AffichageCadre;
  r.Texte = i.Texte;
  r.AutorisationTexte = i.AutorisationTexte;
  r.Police = i.Police;
  r.Height = i.Height;
  r.Style = i.Style;
  r.Couleur = i.Couleur;
  r.AlignementTexte = static_cast<Byte>(i.AlignementTexte);
  return r;
}

void TBlocParametresVlq<mp::TParametresIdentite>::Appliquer(mp::TParametresIdentite& P,
                                                            const TypeNetParametresIdentiteVlq& r) {
  if (r.AlignementTexte > mp::kDernierAlignementTexte) RefuserOrdinal(u"AlignementTexte", r.AlignementTexte);
  mp::TypeInfosLogo i;
  i.AfficherLeLogo = r.AfficherLeLogo;
  i.CheminDeLImage = r.CheminDeLImage;
  i.TailleR = r.TailleR;
  i.TailleB = r.TailleB;
  i.AfficherLeTexte = r.AfficherLeTexte;
  i.Proportions = r.Proportions;
  i.AffichageADroite = r.AffichageADroite;
  i.AffichageCadre = r.AffichageCadre;
  i.Texte = r.Texte;
  i.AutorisationTexte = r.AutorisationTexte;
  i.Police = r.Police;
  i.Height = r.Height;
  i.Style = r.Style;
  i.Couleur = r.Couleur;
  i.AlignementTexte = static_cast<mp::TypeAlignementTexte>(r.AlignementTexte);
  // A damaged picture is read as none, journalled, rather than failing the base.
  const auto octets = [](const std::vector<Byte>& v) {
    return std::string_view(reinterpret_cast<const char*>(v.data()), v.size());
  };
  P.SetBitmapSignature(mp::TParametresIdentite::BitmapRecu(octets(r.BitmapSignature), u"Signature"));
  P.SetBitmapLogo(mp::TParametresIdentite::BitmapRecu(octets(r.BitmapLogo), u"Logo"));
  P.SetInfosLogo(i);
}

// ---- absences, national exam, export ----

TypeNetParametresAbsenceVlq TBlocParametresVlq<mp::TParametresAbsence>::Extraire(const mp::TParametresAbsence& P) {
  TypeNetParametresAbsenceVlq r;
  const mp::TypeInfosMotifInconnu& i = P.InfosMotifInconnu();
  r.DemiJourneeBruteBulletin = P.DemiJourneeBruteBulletin();
  r.ReglementAbsenceAuto = P.ReglementAbsenceAuto();
  r.InfosMotifInconnu = {i.IdentLettreTypeAbsence, i.IdentLettreTypeRetard, i.IdentSMSTypeAbsence,
                         i.IdentSMSTypeRetard};
  r.PriseEnCompteCoursCalculDansDJ = P.PriseEnCompteCoursCalculDansDJ();
  r.SaisieAbsOuverteAutorisee = P.SaisieAbsOuverteAutorisee();
  r.DureeRetardDefaut = P.DureeRetardDefaut();
  r.AutorisationProfASupprimerAbsenceVS = P.AutorisationProfASupprimerAbsenceVS();
  return r;
}

void TBlocParametresVlq<mp::TParametresAbsence>::Appliquer(mp::TParametresAbsence& P,
                                                           const TypeNetParametresAbsenceVlq& r) {
  P.SetDemiJourneeBruteBulletin(r.DemiJourneeBruteBulletin);
  P.SetReglementAbsenceAuto(r.ReglementAbsenceAuto);
  P.SetInfosMotifInconnu({r.InfosMotifInconnu[0], r.InfosMotifInconnu[1], r.InfosMotifInconnu[2],
                          r.InfosMotifInconnu[3]});
  P.SetPriseEnCompteCoursCalculDansDJ(r.PriseEnCompteCoursCalculDansDJ);
  P.SetSaisieAbsOuverteAutorisee(r.SaisieAbsOuverteAutorisee);
  P.SetDureeRetardDefaut(r.DureeRetardDefaut);
  P.SetAutorisationProfASupprimerAbsenceVS(r.AutorisationProfASupprimerAbsenceVS);
}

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

TypeNetParametresExportVlq TBlocParametresVlq<mp::TParametresExport>::Extraire(const mp::TParametresExport& P) {
  TypeNetParametresExportVlq r;
  r.OptionExportMMNonCalculees = static_cast<Byte>(P.OptionExportMMNonCalculees());
  r.OptionExportMMFacultative = P.OptionExportMMFacultative();
  return r;
}

void TBlocParametresVlq<mp::TParametresExport>::Appliquer(mp::TParametresExport& P,
                                                          const TypeNetParametresExportVlq& r) {
  if (r.OptionExportMMNonCalculees > mp::kDerniereOptionExportMMNonCalculees)
    RefuserOrdinal(u"OptionExportMMNonCalculees", r.OptionExportMMNonCalculees);
  P.SetOptionExportMMNonCalculees(static_cast<mp::TypeOptionExportMMNonCalculees>(r.OptionExportMMNonCalculees));
  P.SetOptionExportMMFacultative(r.OptionExportMMFacultative);
}

// ---- single station ----

namespace {

// The stored record and the set's value hold the same fields.
template <class Vers, class Depuis>
Vers Fonctionnalites(const Depuis& F) {
  return {F.InfosEleves,     F.Absences,        F.HyperNotes,
          F.Bulletins,       F.Orientations,    F.Impressions,
          F.ImprBulletins,   F.Statistiques,    F.AbsencesSemaineEnCours,
          F.NbSemainesAvant, F.NbSemainesApres, F.PunitionsEtSanctions,
          F.Fct_Inutilisee2, F.Fct_Inutilisee3};
}
const auto VersStocke = Fonctionnalites<TypeNetFonctionnalitesConsultVlq, mp::TypeFonctionnalitesConsult>;
const auto DepuisStocke = Fonctionnalites<mp::TypeFonctionnalitesConsult, TypeNetFonctionnalitesConsultVlq>;

}  // namespace

TypeNetParametresMonoposteVlq TBlocParametresVlq<mp::TParametresMonoposte>::Extraire(
    const mp::TParametresMonoposte& P) {
  TypeNetParametresMonoposteVlq r;
  r.MotDePasseConsult1 = P.MotDePasseConsult1();
  r.MotDePasseConsult2 = P.MotDePasseConsult2();
  r.FonctionnalitesConsultationMode1 = VersStocke(P.FonctionnalitesConsultationMode1());
  r.FonctionnalitesConsultationMode2 = VersStocke(P.FonctionnalitesConsultationMode2());
  r.FonctionnalitesConsult = VersStocke(P.FonctionnalitesConsult());
  r.BaseConsultable = P.BaseConsultable();
  r.NombreEnregistrements = P.NombreEnregistrements();
  return r;
}

void TBlocParametresVlq<mp::TParametresMonoposte>::Appliquer(mp::TParametresMonoposte& P,
                                                             const TypeNetParametresMonoposteVlq& r) {
  P.SetMotDePasseConsult1(r.MotDePasseConsult1);
  P.SetMotDePasseConsult2(r.MotDePasseConsult2);
  P.SetFonctionnalitesConsultationMode1(DepuisStocke(r.FonctionnalitesConsultationMode1));
  P.SetFonctionnalitesConsultationMode2(DepuisStocke(r.FonctionnalitesConsultationMode2));
  P.SetFonctionnalitesConsult(DepuisStocke(r.FonctionnalitesConsult));
  P.SetBaseConsultable(r.BaseConsultable);
  P.SetNombreEnregistrements(r.NombreEnregistrements);
}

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

}  // namespace

const std::vector<TBlocRegistreVlq>& RegistreBlocsParametresVlq() {
  static const std::vector<TBlocRegistreVlq> r = {
      EntreeBloc<mp::TParametresConfiguration>(), EntreeBloc<mp::TParametresZkt>(),
      EntreeBloc<mp::TParametresLibelleHeure>(),  EntreeBloc<mp::TParametresAbsence>(),
      EntreeBloc<mp::TParametresBrevet>(),        EntreeBloc<mp::TParametresExport>(),
      EntreeBloc<mp::TParametresNotation>(),      EntreeBloc<mp::TParametresImpression>(),
      EntreeBloc<mp::TParametresPropriete>(),     EntreeBloc<mp::TParametresIdentite>(),
      EntreeBloc<mp::TParametresMonoposte>(),     EntreeBloc<mp::TParametresBrisquet>(true),
  };
  return r;
}

void DeclarerBlocsParametresVlq(TNetBaseVlq& ABase, objectdb::TNetDonneeParametresBase& ADonnee) {
  objectdb::TBaseXi* xi = ABase.GetBaseXi();
  if (!xi) throw std::logic_error("the product blocks need the in-memory base attached");
  core::IInterface* moi = static_cast<objectdb::INetBaseDonnees*>(&ABase);
  const auto ajouter = [&](auto ABloc) {
    ADonnee.AjouterNetParametresBase(std::unique_ptr<objectdb::TNetParametresBase, core::TLibereur>(ABloc.release()));
  };
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresConfiguration>>(moi, SetDe<mp::TParametresConfiguration>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresZkt>>(moi, SetDe<mp::TParametresZkt>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresLibelleHeure>>(moi, SetDe<mp::TParametresLibelleHeure>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresAbsence>>(moi, SetDe<mp::TParametresAbsence>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresBrevet>>(moi, SetDe<mp::TParametresBrevet>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresExport>>(moi, SetDe<mp::TParametresExport>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresNotation>>(moi, SetDe<mp::TParametresNotation>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresImpression>>(moi, SetDe<mp::TParametresImpression>(*xi)));
  ajouter(core::Creer<TNetParametresPropriete>(moi, SetDe<mp::TParametresPropriete>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresIdentite>>(moi, SetDe<mp::TParametresIdentite>(*xi)));
  ajouter(core::Creer<TNetParametresVlq<mp::TParametresMonoposte>>(moi, SetDe<mp::TParametresMonoposte>(*xi)));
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
