#include "basefiles/GestionnaireCacheFichiersExternes.h"

#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <optional>

#include "app/Application.h"
#include "app/Journaux.h"
#include "app/ListeNetBases.h"
#include "app/Registre.h"
#include "core/DictionnaireExtensions.h"
#include "core/FormateurBinaire.h"
#include "core/InterfacesApplication.h"
#include "core/Resultat.h"
#include "model/contracts/Contrats.h"
#include "model/shared/ConfigurationServiceFichierExterne.h"
#include "objectdb/BaseXi.h"
#include "objectdb/Interlocuteurs.h"
#include "objectdb/NetBase.h"
#include "platform/Fichiers.h"
#include "platform/Guid.h"
#include "platform/Horloge.h"
#include "platform/FichiersParametres.h"
#include "platform/Texte.h"
#include "serverlink/KxClientServeur.h"

namespace basefiles {

namespace fs = std::filesystem;
namespace ms = model::shared;
using core::kPrioriteAvertissement;
using core::kPrioriteInformations;
using E = TypeEtatFichierExterne;
using CR = TypeCompteRenduActionFichierExterne;

namespace {

core::TDateTime Maintenant() { return platform::HorlogeCourante().Maintenant(); }

// 60 seconds, in days.
constexpr double kAttenteMaximale = 1.0 / 1440.0;

int ComparerCardinaux(Cardinal a, Cardinal b) { return a < b ? -1 : a > b ? 1 : 0; }
int ComparerEtats(E a, E b) { return ComparerCardinaux(static_cast<Cardinal>(a), static_cast<Cardinal>(b)); }
int ComparerDates(core::TDateTime a, core::TDateTime b) { return a < b ? -1 : a > b ? 1 : 0; }

}  // namespace

String NomCompteRendu(CR ACompteRendu) {
  static constexpr const char16_t* kNoms[] = {u"CRFEX_OK",
                                              u"CRFEX_ErreurIndetermine",
                                              u"CRFEX_FichierInexistant",
                                              u"CRFEX_FichierVerrouille",
                                              u"CRFEX_FichierDesynchroniseBase",
                                              u"CRFEX_ErreurCopieFlux",
                                              u"CRFEX_ArticleInexistant",
                                              u"CRFEX_ErreurCreationRepertoire",
                                              u"CRFEX_ErreurRenommageFichierPhysique",
                                              u"CRFEX_ErreurSuppressionFichierPhysique"};
  const auto i = static_cast<Cardinal>(ACompteRendu);
  return i < std::size(kNoms) ? kNoms[i] : kNoms[1];
}

String NomEtat(E AEtat) { return AEtat == E::EFX_AAnalyser ? u"EFX_AAnalyser" : u"EFX_ATransferer"; }

// ---- journal ----

void TJournalCacheFichiersExternes::LireNiveaux(const String& AReglage, Integer& AAnalyse, Integer& ATacheDeFond) {
  AAnalyse = 0;
  ATacheDeFond = 0;
  size_t debut = 0;
  while (debut <= AReglage.size()) {
    size_t fin = AReglage.find(u',', debut);
    if (fin == String::npos) fin = AReglage.size();
    const String paire = AReglage.substr(debut, fin - debut);
    const size_t egal = paire.find(u'=');
    if (egal != String::npos) {
      const String nom = paire.substr(0, egal);
      const String valeur = paire.substr(egal + 1);
      Integer v = 0;
      bool nombre = !valeur.empty() && valeur.size() <= 9;
      for (const char16_t c : valeur) {
        if (c < u'0' || c > u'9') nombre = false;
        else v = v * 10 + (c - u'0');
      }
      if (!nombre) v = 0;
      if (nom == kCategorieAnalyse) AAnalyse = v;
      else if (nom == kCategorieTacheDeFond) ATacheDeFond = v;
    }
    debut = fin + 1;
  }
}

std::unique_ptr<TJournalCacheFichiersExternes> TJournalCacheFichiersExternes::Creer(const String& ANomBase,
                                                                                    const String& AReglage) {
  Integer analyse = 0, tache = 0;
  LireNiveaux(AReglage, analyse, tache);
  if (analyse + tache <= 0) return nullptr;
  return std::make_unique<TJournalCacheFichiersExternes>(ANomBase, analyse, tache);
}

TJournalCacheFichiersExternes::TJournalCacheFichiersExternes(const String& ANomBase, Integer AAnalyse,
                                                             Integer ATacheDeFond) {
  const fs::path base = platform::VersChemin(ANomBase);
  const fs::path dossier = platform::RepertoireDonneesUtilisateur() / base.stem();
  FJournal = std::make_unique<app::TJournalEvenementsHTML>(dossier, u"JournalCache", u"");
  for (const auto& [nom, niveau] : {std::pair<const char16_t*, Integer>{kCategorieAnalyse, AAnalyse},
                                    std::pair<const char16_t*, Integer>{kCategorieTacheDeFond, ATacheDeFond}}) {
    app::TJournalEvenementsHTML::TypeCategorie c;
    c.Nom = nom;
    c.NiveauActivation = niveau;
    c.NiveauMaximum = 2;
    c.Obligatoire = false;
    c.Description = nom;
    FJournal->DeclarerCategorie(c);
  }
}

TJournalCacheFichiersExternes::~TJournalCacheFichiersExternes() = default;

void TJournalCacheFichiersExternes::Ecrire(const char16_t* ACategorie, const char16_t* APriorite, Integer ANiveau,
                                           const String& AMessage, const String& ATitre) {
  FJournal->AjouterEvenement(ACategorie, APriorite, ANiveau, AMessage, ATitre);
}

void TJournalCacheFichiersExternes::Afficher() const { FJournal->Afficher(); }

// ---- work list ----

TTableInfosFichierATraiter::TTableInfosFichierATraiter() {
  using T = TypeInfosFichierATraiter;
  FIndexParNumeroFichierExterne = CreerIndex(
      true, [](const T& a, const T& b) { return ComparerCardinaux(a.FNumeroFichierExterne, b.FNumeroFichierExterne); });
  FIndexParEtat = CreerIndex(false, [](const T& a, const T& b) { return ComparerEtats(a.FEtat, b.FEtat); });
  FIndexParOrdreTelechargement = CreerIndex(false, [](const T& a, const T& b) {
    if (const int c = ComparerEtats(a.FEtat, b.FEtat)) return c;
    if (const int c = ComparerCardinaux(b.FPriorite, a.FPriorite)) return c;
    return ComparerDates(a.FDate, b.FDate);
  });
}

void TTableInfosFichierATraiter::SetContexte(TJournalCacheFichiersExternes* AJournal,
                                             ms::TXiFichierExterne* AFichiersExternes) {
  FJournal = AJournal;
  FFichiersExternes = AFichiersExternes;
}

TTableInfosFichierATraiter::TArticle* TTableInfosFichierATraiter::ArticleDeFichier(Cardinal ANumero) {
  TypeInfosFichierATraiter cle;
  cle.FNumeroFichierExterne = ANumero;
  return FIndexParNumeroFichierExterne->TrouverArticle(cle);
}

const TypeInfosFichierATraiter* TTableInfosFichierATraiter::InfosDeFichier(Cardinal ANumero) {
  const TArticle* a = ArticleDeFichier(ANumero);
  return a ? &a->FContenu : nullptr;
}

String TTableInfosFichierATraiter::Chemin(Cardinal ANumero) const {
  return FFichiersExternes ? FFichiersExternes->CheminRelatif(ANumero) : String();
}

void TTableInfosFichierATraiter::Evenement(const char16_t* ACategorie, const char16_t* APriorite, Integer ANiveau,
                                           const String& AMessage, const String& ATitre) const {
  if (FJournal) FJournal->Ecrire(ACategorie, APriorite, ANiveau, AMessage, ATitre);
}

void TTableInfosFichierATraiter::AjouterInfosFichier(Cardinal ANumero, E AEtat) {
  TypeInfosFichierATraiter r;
  r.FNumeroFichierExterne = ANumero;
  r.FEtat = AEtat;
  r.FDate = Maintenant();
  Creer(r);  // the unique index refuses a second entry
}

void TTableInfosFichierATraiter::AjouterOuModifierInfosFichier(Cardinal ANumero, E AEtat) {
  TArticle* a = ArticleDeFichier(ANumero);
  if (!a) return AjouterInfosFichier(ANumero, AEtat);
  TypeInfosFichierATraiter r = a->FContenu;
  r.FEtat = AEtat;
  r.FDate = Maintenant();
  Modifier(a, r);
}

void TTableInfosFichierATraiter::ModifierEtat(Cardinal ANumero, E AEtat) {
  TArticle* a = ArticleDeFichier(ANumero);
  if (!a || a->FContenu.FEtat == AEtat) return;
  TypeInfosFichierATraiter r = a->FContenu;
  r.FEtat = AEtat;
  r.FDate = Maintenant();
  r.FNombreErreur = 0;
  Modifier(a, r);
}

void TTableInfosFichierATraiter::ModifierPriorite(Cardinal ANumero, Cardinal APriorite) {
  TArticle* a = ArticleDeFichier(ANumero);
  if (!a) return;
  TypeInfosFichierATraiter r = a->FContenu;
  Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1,
            core::FormaterMessage(u"%s - %s - %d", {Chemin(ANumero), NomEtat(r.FEtat), core::Int64{APriorite}}),
            u"Changement priorité");
  r.FPriorite = APriorite;
  Modifier(a, r);
}

void TTableInfosFichierATraiter::MettreFichierEnErreur(Cardinal ANumero, bool ADefinitive) {
  TArticle* a = ArticleDeFichier(ANumero);
  if (!a) return;
  TypeInfosFichierATraiter r = a->FContenu;
  if (ADefinitive) {
    Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1,
              core::FormaterMessage(u"%s - %s", {Chemin(ANumero), NomEtat(r.FEtat)}), u"Suppression sur erreur fatale");
    Detruire(a);
    return;
  }
  const Cardinal limite = r.FEtat == E::EFX_AAnalyser ? kLimiteErreursAnalyse : kLimiteErreursTransfert;
  ++r.FNombreErreur;
  if (r.FNombreErreur > limite) {
    Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1,
              core::FormaterMessage(u"%s - %s", {Chemin(ANumero), NomEtat(r.FEtat)}),
              u"Suppression sur erreurs multiples");
    Detruire(a);
    return;
  }
  Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1,
            core::FormaterMessage(u"%s - %s - %d", {Chemin(ANumero), NomEtat(r.FEtat), core::Int64{r.FNombreErreur}}),
            u"Mise en erreur");
  r.FDate = Maintenant();
  Modifier(a, r);
}

void TTableInfosFichierATraiter::SupprimerInfosFichier(Cardinal ANumero) { Detruire(ArticleDeFichier(ANumero)); }

void TTableInfosFichierATraiter::SupprimerInfosDeNumero(Cardinal ANumeroInfos) { Detruire(Article(ANumeroInfos)); }

Cardinal TTableInfosFichierATraiter::GetNumeroFichierExterne(Cardinal ANumeroInfos) const {
  const TArticle* a = Article(ANumeroInfos);
  return a ? a->FContenu.FNumeroFichierExterne : 0;
}

Cardinal TTableInfosFichierATraiter::GetProchainFichierATelecharger() {
  TypeInfosFichierATraiter cle;
  cle.FEtat = E::EFX_ATransferer;
  cle.FPriorite = 0xFFFFFFFFu;
  cle.FDate = 0;
  const TArticle* a = FIndexParOrdreTelechargement->ArticleDuRang(FIndexParOrdreTelechargement->RangDuContenu(cle));
  return a && a->FContenu.FEtat == E::EFX_ATransferer ? a->FContenu.FNumeroFichierExterne : 0;
}

std::vector<Cardinal> TTableInfosFichierATraiter::ListeInfosFichiersParEtat(E AEtat, Cardinal ANombre) {
  std::vector<Cardinal> r;
  TypeInfosFichierATraiter cle;
  cle.FEtat = AEtat;
  for (Cardinal rang = FIndexParEtat->RangDuContenu(cle);; ++rang) {
    if (ANombre > 0 && r.size() >= ANombre) break;
    const TArticle* a = FIndexParEtat->ArticleDuRang(rang);
    if (!a || a->FContenu.FEtat != AEtat) break;
    r.push_back(a->FNumero);
  }
  return r;
}

// ---- the chunk order ----

TRechercheCacheFichiersExternes& RechercheCacheFichiersExternes() {
  static TRechercheCacheFichiersExternes r;
  return r;
}

void DeclarerOrdresCacheFichiersExternes() {
  static const bool kDeclare = [] {
    core::TSerializable::Declarer<TOrdreTelechargementFichierExterne>();
    serverlink::AutoriserOrdreClientParDefaut(TOrdreTelechargementFichierExterne::ClasseStatique());
    return true;
  }();
  (void)kDeclare;
}

namespace {
const bool kOrdresDeclares = (DeclarerOrdresCacheFichiersExternes(), true);

core::IBinaryFormatter& Binaire(core::IFormatter* AFormatter) {
  auto* b = dynamic_cast<core::IBinaryFormatter*>(AFormatter);
  if (!b) throw objectdb::EExceptionNet(String(u"Le bout d'un fichier externe voyage en binaire"));
  return *b;
}
}  // namespace

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne() : objectdb::TOrdreReseau(nullptr) {}

TOrdreTelechargementFichierExterne::TOrdreTelechargementFichierExterne(objectdb::TInterlocuteur* AInterlocuteur,
                                                                       Cardinal AIBase, Cardinal AIdent,
                                                                       const String& AGuid, Int64 APosition,
                                                                       Int64 ATaille)
    : objectdb::TOrdreReseau(AInterlocuteur),
      FIBase(AIBase),
      FIdentFichierExterne(AIdent),
      FGuidSession(AGuid),
      FPosition(APosition),
      FTailleATelecharger(ATaille) {}

TRef<core::IResultat> TOrdreTelechargementFichierExterne::TraiterOrdre() {
  FCompteRendu = CR::CRFEX_ErreurIndetermine;
  return {};
}

TRef<core::IResultat> TOrdreTelechargementFichierExterne::TraiterReponseAsynchrone() {
  TRef<IGestionnaireCacheFichiersExternes> cache;
  if (const auto& recherche = RechercheCacheFichiersExternes()) {
    cache = recherche(FIBase);
  } else if (objectdb::TNetBase* base = app::GetNetBase(static_cast<Integer>(FIBase))) {
    cache = core::Interroger<IGestionnaireCacheFichiersExternes>(
        TRef<core::IInterface>(static_cast<objectdb::INetBaseDonnees*>(base)));
  }
  if (!cache) return {};
  const std::optional<platform::Guid> guid = platform::Guid::DepuisTexte(std::u16string_view(FGuidSession));
  if (!guid) return {};  // no download has that GUID
  FStream.SetPosition(0);
  cache->NotificationArriveeFlux(FIdentFichierExterne, *guid, static_cast<Integer>(FCompteRendu), &FStream);
  return {};
}

void TOrdreTelechargementFichierExterne::SerialiserRequete(core::IFormatter* f, core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::SerialiserRequete(f, format);
  objectdb::VerifierLu(f->WriteCardinal(FIBase));
  objectdb::VerifierLu(f->WriteCardinal(FIdentFichierExterne));
  objectdb::VerifierLu(f->WriteString(FGuidSession));
  objectdb::VerifierLu(f->WriteInt64(FPosition));
  objectdb::VerifierLu(f->WriteInt64(FTailleATelecharger));
}

void TOrdreTelechargementFichierExterne::DeserialiserRequete(core::IFormatter* f,
                                                             core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::DeserialiserRequete(f, format);
  FGuidSession.clear();
  objectdb::VerifierLu(f->ReadCardinal(FIBase));
  objectdb::VerifierLu(f->ReadCardinal(FIdentFichierExterne));
  objectdb::VerifierLu(f->ReadString(FGuidSession));
  objectdb::VerifierLu(f->ReadInt64(FPosition));
  objectdb::VerifierLu(f->ReadInt64(FTailleATelecharger));
}

void TOrdreTelechargementFichierExterne::SerialiserReponse(core::IFormatter* f, core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::SerialiserReponse(f, format);
  objectdb::VerifierLu(f->WriteCardinal(FIBase));
  objectdb::VerifierLu(f->WriteCardinal(FIdentFichierExterne));
  objectdb::VerifierLu(f->WriteString(FGuidSession));
  objectdb::VerifierLu(Binaire(f).WriteStream(FStream));
  objectdb::VerifierLu(f->WriteCardinal(static_cast<Cardinal>(FCompteRendu)));
}

void TOrdreTelechargementFichierExterne::DeserialiserReponse(core::IFormatter* f,
                                                             core::TypeClasseFormatSerialisation format) {
  objectdb::TOrdreReseau::DeserialiserReponse(f, format);
  FGuidSession.clear();
  FStream.SetSize(0);
  objectdb::VerifierLu(f->ReadCardinal(FIBase));
  objectdb::VerifierLu(f->ReadCardinal(FIdentFichierExterne));
  objectdb::VerifierLu(f->ReadString(FGuidSession));
  objectdb::VerifierLu(Binaire(f).ReadStream(FStream));
  Cardinal code = 0;
  objectdb::VerifierLu(f->ReadCardinal(code));
  FCompteRendu = static_cast<CR>(code);
}

// ---- downloader ----

TGestionnaireTelechargementFichierExterne::TGestionnaireTelechargementFichierExterne(
    ms::TXiFichierExterne* AFichiersExternes, TJournalCacheFichiersExternes* AJournal, Cardinal ARangBase)
    : FFichiersExternes(AFichiersExternes),
      FRangBase(ARangBase),
      FStream(core::Creer<core::TFluxSerialisable>()),
      FJournal(AJournal) {}

void TGestionnaireTelechargementFichierExterne::Reset() {
  FNumeroFichierExterne = 0;
  FFichierExterne = {};
  FStream->SetSize(0);
  FStream->SetPosition(0);
  FDateDerniereRequete = 0;
  FEtat = TypeEtatTelechargement::ET_Aucun;
  FGuidSession.clear();
}

bool TGestionnaireTelechargementFichierExterne::EnAttenteDepuisTropLongtemps() const {
  return Maintenant() - FDateDerniereRequete > kAttenteMaximale;
}

void TGestionnaireTelechargementFichierExterne::CommencerTelechargement(Cardinal ANumero, bool AFichierEntier) {
  const ms::TypeFichierExterne* r = FFichiersExternes ? FFichiersExternes->Lire(ANumero) : nullptr;
  if (!r) return;
  FGuidSession = core::TKxFactoryGUID::CreateGUID();
  FNumeroFichierExterne = ANumero;
  FFichierExterne = *r;
  FTailleATelecharger = AFichierEntier ? r->Taille : kTailleBout;
  EnvoyerOrdre();
}

void TGestionnaireTelechargementFichierExterne::EnvoyerOrdre() {
  FEtat = TypeEtatTelechargement::ET_EnAttente;
  try {
    std::unique_ptr<TOrdreTelechargementFichierExterne, core::TLibereur> ordre(
        core::Creer<TOrdreTelechargementFichierExterne>(nullptr, FRangBase, FFichierExterne.Ident, FGuidSession,
                                                        FStream->GetSize(), FTailleATelecharger)
            .release());
    ordre->SetTemporaire(false);
    const TRef<core::IResultat> r = ordre->Executer(objectdb::TComportementAsynchrone::Classe());
    FDateDerniereRequete = Maintenant();
    if (r && r->GetEstUneErreur()) throw core::EResultat(r);
  } catch (const std::exception& x) {
    // Left waiting: the time-out settles it.
    if (FJournal)
      FJournal->Ecrire(kCategorieTacheDeFond, kPrioriteAvertissement, 1, platform::Utf8VersUtf16(x.what()),
                       u"Exception sur Ordre");
  }
}

bool TGestionnaireTelechargementFichierExterne::NotificationArriveeFlux(core::TStream& AStream) {
  const Int64 recu = FStream->GetSize();
  const Int64 bout = AStream.GetSize() - AStream.Position();
  // A chunk that cannot belong to this content would be asked again for ever.
  if (bout < 0 || bout > FFichierExterne.Taille - recu || (bout == 0 && recu < FFichierExterne.Taille)) return false;
  FStream->SetPosition(recu);
  if (bout > 0 && FStream->CopyFrom(AStream, bout) != bout) return false;
  FEtat = FStream->GetSize() == FFichierExterne.Taille ? TypeEtatTelechargement::ET_Termine
                                                       : TypeEtatTelechargement::ET_PretPourBoutSuivant;
  return true;
}

// ---- cache ----

TGestionnaireCacheFichiersExternes::TGestionnaireCacheFichiersExternes(objectdb::TBaseXi* ABaseXi,
                                                                       platform::BoucleEvenements* ABoucle)
    : FBaseXi(ABaseXi), FBoucle(ABoucle ? ABoucle : &platform::BouclePrincipale()) {
  DeclarerOrdresCacheFichiersExternes();
}

TGestionnaireCacheFichiersExternes::~TGestionnaireCacheFichiersExternes() { ArmerMinuteur(false); }

bool TGestionnaireCacheFichiersExternes::GetInterfacePropre(const core::TGUID& AIID, void** AObjet) {
  return Offrir<IGestionnaireCacheFichiersExternes>(this, AIID, AObjet) ||
         core::TObjetInterfacable::GetInterfacePropre(AIID, AObjet);
}

ms::TXiFichierExterne* TGestionnaireCacheFichiersExternes::Table() const {
  if (!FBaseXi) return nullptr;
  for (Integer i = 0; i < FBaseXi->NombreTables(); ++i)
    if (auto* t = dynamic_cast<ms::TXiFichierExterne*>(FBaseXi->GetTableParIndice(i))) return t;
  return nullptr;
}

std::vector<Cardinal> TGestionnaireCacheFichiersExternes::GenresASynchroniser() const {
  std::vector<Cardinal> r;
  ms::TXiFichierExterne* table = Table();
  const auto* c = table ? dynamic_cast<const ms::IConfigurationServiceFichierExterne*>(table->Configuration()) : nullptr;
  if (!c) return r;
  for (const auto& g : c->GenresFichierExterne())
    if (g.Options & ms::IConfigurationServiceFichierExterne::kASynchroniser) r.push_back(g.Genre);
  return r;
}

bool TGestionnaireCacheFichiersExternes::EstASynchroniser(Cardinal ANumero) const {
  ms::TXiFichierExterne* table = Table();
  const ms::TypeFichierExterne* r = table ? table->Lire(ANumero) : nullptr;
  if (!r) return false;
  const std::vector<Cardinal> genres = GenresASynchroniser();
  return std::find(genres.begin(), genres.end(), r->Genre) != genres.end();
}

void TGestionnaireCacheFichiersExternes::Evenement(const char16_t* ACategorie, const char16_t* APriorite,
                                                   Integer ANiveau, const String& AMessage, const String& ATitre) const {
  if (FJournal) FJournal->Ecrire(ACategorie, APriorite, ANiveau, AMessage, ATitre);
}

void TGestionnaireCacheFichiersExternes::ArmerMinuteur(bool AActif) {
  if (AActif == (FMinuteur != 0)) return;
  if (AActif) {
    FMinuteur = FBoucle->DemarrerMinuteur(kIntervalle, [this] { ExecuterTacheDeFond(); });
  } else {
    FBoucle->ArreterMinuteur(FMinuteur);
    FMinuteur = 0;
  }
}

void TGestionnaireCacheFichiersExternes::Demarrer(const String& ANomBase) {
  ++FNombreDemarrages;
  ms::TXiFichierExterne* table = Table();
  // The downloader and the list name the journal: both let go of the old one first.
  FTelechargeur.reset();
  FInfos.SetContexte(nullptr, table);
  FJournal = TJournalCacheFichiersExternes::Creer(ANomBase, app::LireValeurSession(u"JournalCacheFichiersExternes"));
  FInfos.SetContexte(FJournal.get(), table);
  FTelechargeur = std::make_unique<TGestionnaireTelechargementFichierExterne>(
      table, FJournal.get(), FBaseXi ? FBaseXi->RangBase() : 0);
  const std::vector<Cardinal> genres = GenresASynchroniser();
  FActif = table && !genres.empty();
  if (FActif)
    for (const Cardinal genre : genres)
      for (const Cardinal n : table->GetListeFichiersExternesDuGenre(genre)) FInfos.AjouterInfosFichier(n, E::EFX_AAnalyser);
  Evenement(kCategorieAnalyse, kPrioriteInformations, 1,
            core::FormaterMessage(u"%d fichiers externes à analyser", {core::Int64{FInfos.NombreArticles()}}),
            u"Démarrage");
  ArmerMinuteur(FActif);
}

void TGestionnaireCacheFichiersExternes::ExecuterTacheDeFond() {
  try {
    if (FModeExclusif) {
      if (FModeExclusif()) return;
    } else if (const app::TApplicationServeurHttp* a = app::GetApplicationServeurHttp();
               a && a->IsModeExclusifInfo(app::TApplicationServeurHttp::TypeInfoModeExclusif::IME_ConsultationTemporaire)) {
      return;
    }
    EtapeTelechargement();
    for (const Cardinal n : FInfos.ListeInfosFichiersParEtat(E::EFX_AAnalyser, kAnalysesParTour)) AnalyserFichier(n);
  } catch (const std::exception& x) {
    // No exception leaves a tick.
    Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1, platform::Utf8VersUtf16(x.what()), u"Exception");
  }
}

void TGestionnaireCacheFichiersExternes::SupprimerCopie(Cardinal ANumero) {
  objectdb::TListeProxiesServicesInvocables* proxies = FBaseXi ? FBaseXi->ListeProxies() : nullptr;
  if (!proxies || !proxies->ProxyRecense(model::contracts::IServiceFichierExterne::IID)) return;
  try {
    (void)model::contracts::GetServiceFichierExterne(*proxies)->SupprimerFichierPhysique(ANumero);
  } catch (const std::exception&) {
    // Its result is ignored, and so is its failure.
  }
}

void TGestionnaireCacheFichiersExternes::AnalyserFichier(Cardinal ANumeroInfos) {
  const Cardinal n = FInfos.GetNumeroFichierExterne(ANumeroInfos);
  ms::TXiFichierExterne* table = Table();
  // A path the root refuses can be neither compared nor written.
  const std::optional<fs::path> chemin = table ? table->CheminFichier(n) : std::nullopt;
  if (!chemin) return FInfos.MettreFichierEnErreur(n, false);
  std::error_code ec;
  const bool existe = fs::exists(*chemin, ec);
  if (existe && table->FichierSynchroneBase(n)) {
    FInfos.SupprimerInfosDeNumero(ANumeroInfos);
    Evenement(kCategorieAnalyse, kPrioriteInformations, 2, FInfos.Chemin(n), u"Fichier ok");
    return;
  }
  // An existing file that cannot be opened for reading fails the comparison.
  if (existe && (!fs::is_regular_file(*chemin, ec) || ::access(chemin->c_str(), R_OK) != 0))
    return FInfos.MettreFichierEnErreur(n, false);
  FInfos.ModifierEtat(n, E::EFX_ATransferer);
  Evenement(kCategorieAnalyse, kPrioriteInformations, 2, FInfos.Chemin(n), u"Fichier à transférer");
  SupprimerCopie(n);
}

void TGestionnaireCacheFichiersExternes::EtapeTelechargement() {
  if (!FTelechargeur) return;
  TGestionnaireTelechargementFichierExterne& t = *FTelechargeur;
  switch (t.Etat()) {
    case TypeEtatTelechargement::ET_Aucun: {
      t.Reset();
      const Cardinal n = FInfos.GetProchainFichierATelecharger();
      if (!n) return;
      Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(n), u"Début téléchargement");
      t.CommencerTelechargement(n, false);
      return;
    }
    case TypeEtatTelechargement::ET_EnAttente:
      if (!t.EnAttenteDepuisTropLongtemps()) return;
      Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1, FInfos.Chemin(t.NumeroFichierExterne()),
                u"En attente depuis trop longtemps");
      FInfos.MettreFichierEnErreur(t.NumeroFichierExterne(), false);
      t.Reset();
      return;
    case TypeEtatTelechargement::ET_PretPourBoutSuivant:
      Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(t.NumeroFichierExterne()),
                u"téléchargement bout suivant");
      t.TelechargerBoutSuivant();
      return;
    case TypeEtatTelechargement::ET_Termine: return Terminer();
  }
}

void TGestionnaireCacheFichiersExternes::Terminer() {
  TGestionnaireTelechargementFichierExterne& t = *FTelechargeur;
  const Cardinal n = t.NumeroFichierExterne();
  try {
    objectdb::TListeProxiesServicesInvocables* proxies = FBaseXi ? FBaseXi->ListeProxies() : nullptr;
    if (!proxies || !proxies->ProxyRecense(model::contracts::IServiceFichierExterne::IID))
      throw core::EResultat(String(u"Aucun service des fichiers externes"));
    t.Contenu().SetPosition(0);
    model::contracts::GetServiceFichierExterne(*proxies)->ModifierFichier(n, &t.Contenu(), true);
  } catch (const std::exception&) {
    Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 2, FInfos.Chemin(n), u"Réception en erreur");
    FInfos.MettreFichierEnErreur(n, false);
    t.Reset();
    return;
  }
  FInfos.SupprimerInfosFichier(n);
  t.Reset();
  Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(n), u"Réception ok");
}

void TGestionnaireCacheFichiersExternes::NotificationArriveeFlux(Cardinal AIdentFichierExterne,
                                                                 const core::TGUID& AGuidSession, Integer ACompteRendu,
                                                                 core::TStream* AStream) {
  if (!FTelechargeur) return;
  TGestionnaireTelechargementFichierExterne& t = *FTelechargeur;
  if (t.Etat() != TypeEtatTelechargement::ET_EnAttente || AIdentFichierExterne == 0 ||
      AIdentFichierExterne != t.IdentFichierExterne() || t.GuidSession() != AGuidSession.EnTexte16())
    return;  // an answer to an abandoned download
  const Cardinal n = t.NumeroFichierExterne();
  const auto code = static_cast<CR>(ACompteRendu);
  if (code == CR::CRFEX_OK) {
    const Int64 taille = AStream ? AStream->GetSize() - AStream->Position() : 0;
    Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2,
              core::FormaterMessage(u"%s - %d", {FInfos.Chemin(n), core::Int64{taille}}), u"Arrivée flux");
    core::TMemoryStream vide;
    if (t.NotificationArriveeFlux(AStream ? *AStream : vide)) return;
    FInfos.MettreFichierEnErreur(n, false);
  } else {
    FInfos.MettreFichierEnErreur(n, code == CR::CRFEX_FichierInexistant || code == CR::CRFEX_FichierDesynchroniseBase);
  }
  Evenement(kCategorieTacheDeFond, kPrioriteAvertissement, 1,
            core::FormaterMessage(u"%s - %s", {FInfos.Chemin(n), NomCompteRendu(code)}), u"Arrivée flux en erreur");
  t.Reset();
}

void TGestionnaireCacheFichiersExternes::RendrePrioritaireTelechargementFichierExterne(Cardinal ANumeroFichierExterne,
                                                                                       Integer APriorite) {
  FInfos.ModifierPriorite(ANumeroFichierExterne, static_cast<Cardinal>(APriorite));
}

void TGestionnaireCacheFichiersExternes::AfficherJournal() {
  if (FJournal) FJournal->Afficher();
}

void TGestionnaireCacheFichiersExternes::OnChangeFichiersExternes(objectdb::TPublisher&,
                                                                  const objectdb::TypeCheminEvenement& AChemin,
                                                                  void* AArgument) {
  objectdb::TypeOperation operation{};
  Integer numero = 0;
  objectdb::TPublisherStd::OpEtArticle(AChemin, operation, numero);
  if (!FActif || numero <= 0) return;
  const auto n = static_cast<Cardinal>(numero);
  if (!EstASynchroniser(n)) return;
  switch (operation) {
    case objectdb::TypeOperation::cNotifApresCreation: return TraiterCreationFichier(n);
    case objectdb::TypeOperation::cNotifAvantModification:
      if (AArgument) TraiterModificationFichier(n, *static_cast<const ms::TypeFichierExterne*>(AArgument));
      return;
    case objectdb::TypeOperation::cNotifAvantSuppression: return TraiterSuppressionFichier(n);
    default: return;
  }
}

void TGestionnaireCacheFichiersExternes::TraiterCreationFichier(Cardinal ANumero) {
  Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(ANumero), u"Création sur broadcast");
  FInfos.AjouterInfosFichier(ANumero, E::EFX_ATransferer);
}

void TGestionnaireCacheFichiersExternes::TraiterModificationFichier(Cardinal ANumero,
                                                                    const ms::TypeFichierExterne& ANouveau) {
  ms::TXiFichierExterne* table = Table();
  if (!table) return;
  if (table->LeFichierPhysiqueExterneAEteModifie(ANumero, ANouveau)) {
    Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(ANumero),
              u"Mise en téléchargement sur broadcast");
    if (FTelechargeur && FTelechargeur->IdentFichierExterne() != 0 &&
        FTelechargeur->IdentFichierExterne() == table->Get(ANumero).Ident)
      FTelechargeur->Reset();
    FInfos.AjouterOuModifierInfosFichier(ANumero, E::EFX_ATransferer);
    SupprimerCopie(ANumero);
    return;
  }
  if (!table->LeFichierPhysiqueExterneAEteRenomme(ANumero, ANouveau)) return;
  const std::optional<fs::path> chemin = table->CheminFichier(ANumero);
  std::error_code ec;
  if (!chemin || !fs::exists(*chemin, ec)) return;
  Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(ANumero), u"Renommage sur broadcast");
  objectdb::TListeProxiesServicesInvocables* proxies = FBaseXi ? FBaseXi->ListeProxies() : nullptr;
  if (!proxies || !proxies->ProxyRecense(model::contracts::IServiceFichierExterne::IID)) return;
  const ms::TypeFichierExterne ancien = table->Get(ANumero);
  try {
    (void)model::contracts::GetServiceFichierExterne(*proxies)->RenommerFichierPhysique(
        ancien.CheminRelatif, ANouveau.CheminRelatif, ancien.Genre);
  } catch (const std::exception&) {
    // A copy left behind is found out of step at the next load.
  }
}

void TGestionnaireCacheFichiersExternes::TraiterSuppressionFichier(Cardinal ANumero) {
  Evenement(kCategorieTacheDeFond, kPrioriteInformations, 2, FInfos.Chemin(ANumero), u"Suppression sur broadcast");
  ms::TXiFichierExterne* table = Table();
  if (FTelechargeur && table && FTelechargeur->IdentFichierExterne() != 0 &&
      FTelechargeur->IdentFichierExterne() == table->Get(ANumero).Ident)
    FTelechargeur->Reset();
  FInfos.SupprimerInfosFichier(ANumero);
  SupprimerCopie(ANumero);
}

}  // namespace basefiles
