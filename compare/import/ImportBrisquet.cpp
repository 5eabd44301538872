#include "compare/import/ImportBrisquet.h"

#include <set>

#include "app/ListeNetBases.h"
#include "basefiles/NetBaseClientServeurVLQ.h"
#include "basefiles/VlqImplNetBaseBrisquet.h"
#include "business/assessment/VlqDevoir.h"
#include "business/assessment/VlqRelationDevoirService.h"
#include "business/assessment/VlqRelationProfMetaMatiere.h"
#include "business/assessment/VlqProfesseurCourant.h"
#include "business/people/CadreObjetsVlq.h"
#include "business/people/VlqDroitsProfesseur.h"
#include "business/people/VlqProfesseur.h"
#include "compare/import/ImportBrisquetProprietaire.h"
#include "compare/import/InstanciateurBaseBrisquet.h"
#include "compare/import/VlqResultatImportBrisquet.h"
#include "core/FormateurBinaire.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/contracts/Contrats.h"
#include "model/params/ParametresVLQ_Brisquet.h"
#include "objectdb/NetXi.h"
#include "platform/ContexteProcessus.h"
#include "platform/Texte.h"

namespace compare::import {

namespace {

using objectdb::TypeOperation;
using objectdb::TypeEtatBase;

TRef<IResultat> Erreur(const String& AMessage) {
  return TRef<IResultat>(static_cast<IResultat*>(core::CreerRef<core::TErreur>(AMessage).Get()));
}

// Inside a catch: what the exception in flight reports, added under R (R
// becoming an error of AMessageSiVide when it was empty).
void AjouterExceptionEnCours(TRef<IResultat>& R, const String& AMessageSiVide) {
  TRef<IResultat> sous;
  try {
    throw;
  } catch (core::EResultat& e) {
    sous = e.GetResultat();
    if (!sous) sous = Erreur(platform::U16(e.what()));
  } catch (const std::exception& e) {
    sous = Erreur(platform::U16(e.what()));
  }
  if (!R) R = Erreur(AMessageSiVide);
  R->Add(sous);
}

String Format(const char16_t* AModele, std::initializer_list<core::TArgumentFormat> AArguments) {
  return core::FormaterMessage(AModele, AArguments);
}

// AjouterSousResultat with a message made only when there is something to
// report: most rows report nothing, and formatting is dear.
template <class F>
void AjouterSousResultatSi(const TRef<IResultat>& ASousResultat, TRef<IResultat>& AResultat, F&& AMessage) {
  if (ASousResultat) AjouterSousResultat(ASousResultat, AResultat, AMessage());
}

// The owner is looked up again after each row of the importer of the
// school's teachers, whatever it announced.
struct TOublierProprietaire {
  proprietaire::TMemoireImport* Memoire;
  ~TOublierProprietaire() {
    if (Memoire) Memoire->Invalider();
  }
};

// The segments of a notification's path below its family: table class, operation, number.
const String* SegmentChemin(const std::vector<String>& AChemin, size_t AIndice) {
  return AIndice < AChemin.size() ? &AChemin[AIndice] : nullptr;
}

objectdb::TXiClientServeur_* TableDe(objectdb::TCustomNetDonnee& ADonnee) {
  auto* xi = dynamic_cast<objectdb::TNetXi*>(&ADonnee);
  return xi ? xi->Xi() : nullptr;
}

// The first rank of the base list a teacher base may take: free, never 0
// (the published base's) nor the school base's own.
core::Integer RangLibrePourBrisquet(core::Integer ARangDest) {
  app::TListeNetBases& liste = app::GetListeNetBases();
  core::Integer rang = liste.RangLibre();
  while (rang == 0 || rang == ARangDest || liste.NetBaseAssignee(rang)) ++rang;
  return rang;
}

}  // namespace

TAppelantImport AppelantConnecte() {
  return TAppelantImport{business::assessment::GetNumeroProfesseurCourant(),
                         business::people::UtilisateurConnecteEstAdministrateur()};
}

std::function<TAppelantImport()>& RoutineAppelantImport() {
  static platform::EtatProcessus<std::function<TAppelantImport()>> r("import.AppelantImport", &AppelantConnecte);
  return *r;
}

TImportateurs CreerImportateursParDefaut(TComparateurBasesVLQ& AComparateurs) {
  TImportateurs tous = CreerImportateursReferencesEtStructure(AComparateurs);
  for (auto& [classe, importateur] : CreerImportateursProprietaire(AComparateurs))
    tous.insert_or_assign(classe, std::move(importateur));
  return tous;
}

TFabriqueImportateurs& FabriqueImportateurs() {
  static platform::EtatProcessus<TFabriqueImportateurs> f("import.FabriqueImportateurs", &CreerImportateursParDefaut);
  return *f;
}

void AjouterSousResultat(const TRef<IResultat>& ASousResultat, TRef<IResultat>& AResultat, const String& AMessage) {
  if (!ASousResultat) return;
  TRef<IResultat> noeud = ASousResultat->GetEstUneErreur() ? Erreur(AMessage) : Avertissement(AMessage);
  if (!AResultat) AResultat = noeud;
  else AResultat->Add(noeud);
  noeud->Add(ASousResultat);
}

bool ContientErreur(const TRef<IResultat>& AResultat) {
  if (!AResultat) return false;
  if (AResultat->GetEstUneErreur()) return true;
  for (const TRef<IResultat>& fils : AResultat->Fils())
    if (ContientErreur(fils)) return true;
  return false;
}

TImportBrisquet::TImportBrisquet() {
  app::TListeNetBases& liste = app::GetListeNetBases();
  FNetBaseDest = liste.GetNetBase(liste.RangCourant);
  FBaseXiDest = FNetBaseDest ? dynamic_cast<TBaseXiVlq*>(FNetBaseDest->GetBaseXi()) : nullptr;
}

TImportBrisquet::TImportBrisquet(objectdb::TNetBase& ANetBaseDest)
    : FNetBaseDest(&ANetBaseDest), FBaseXiDest(dynamic_cast<TBaseXiVlq*>(ANetBaseDest.GetBaseXi())) {}

TImportBrisquet::~TImportBrisquet() { DesabonnerComptageFusion(); }

void TImportBrisquet::Importer(core::TStream& AStreamBaseBrisquet) {
  FResultat = {};
  OublierComptes();
  FTranslateur = {};
  FDictionnaireImportBrisquetTable.clear();
  FImportateurs.clear();
  if (!FNetBaseDest || !FBaseXiDest) {
    FResultat = Erreur(u"Erreur dans TImportBrisquet.Importer");
    FResultat->Add(Erreur(u"Aucune base de destination"));
    return;
  }
  app::TListeNetBases& liste = app::GetListeNetBases();

  // The school base's rank and teacher come back however this ends; the
  // teacher base's rank is closed and freed.
  struct TGardeContexte {
    core::Cardinal Professeur = business::assessment::GetNumeroProfesseurCourant();
    core::Integer RangListe = app::GetListeNetBases().RangCourant;
    bool Restaure = false;
    TGardeContexte() { business::people::EmpilerRangBaseCourante(); }
    void Restaurer() {
      if (Restaure) return;
      Restaure = true;
      app::GetListeNetBases().RangCourant = RangListe;
      business::people::DepilerRangBaseCourante();
      business::assessment::SetNumeroProfesseurCourant(Professeur);
    }
    ~TGardeContexte() { Restaurer(); }
  };
  struct TGardeRang {
    TImportBrisquet& Import;
    ~TGardeRang() {
      Import.DesabonnerComptageFusion();
      Import.FNetBaseDest->DesactiverEtatBase(TypeEtatBase::ebEnFusion);
      if (Import.FRangSrc < 0) return;
      app::TListeNetBases& l = app::GetListeNetBases();
      if (Import.FBaseXiBrisquet) model::queries::TContexteBaseCourante::Retirer(*Import.FBaseXiBrisquet);
      try {
        if (l.NetBaseChargee(Import.FRangSrc)) l.GetNetBase(Import.FRangSrc)->FermerBase();
      } catch (const std::exception&) {
        // A base that cannot close cleanly is freed all the same.
      }
      l.FreeNetBase(Import.FRangSrc);
      Import.FNetBaseSrc = nullptr;
      Import.FBaseXiBrisquet = nullptr;
    }
  };
  TGardeRang gardeRang{*this};
  TGardeContexte contexte;

  TRef<IResultat> lecture;
  try {
    FRangSrc = RangLibrePourBrisquet(static_cast<core::Integer>(FNetBaseDest->GetRangBase()));
    const auto instanciateur = core::CreerRef<TInstanciateurClientServeurBaseBrisquet>();
    FNetBaseSrc = liste.GetNetBase(FRangSrc, instanciateur.Get());
    auto* src = dynamic_cast<basefiles::TNetBaseClientServeurVLQ*>(FNetBaseSrc);
    if (!src) throw std::logic_error("la base Brisquet n'a pas pu être créée");
    FBaseXiBrisquet = dynamic_cast<TBaseXiVlq*>(src->GetBaseXi());
    model::queries::TContexteBaseCourante::Recenser(*FBaseXiBrisquet);
    liste.RangCourant = FRangSrc;
    business::people::AffecterRangBaseCourante(static_cast<core::Cardinal>(FRangSrc));
    src->SetDelegueImplNetBaseBrisquet(core::CreerRef<basefiles::TVlqImplNetBaseBrisquet>(src));

    AStreamBaseBrisquet.SetPosition(0);
    std::unique_ptr<core::TBinaryFormatterWithSize, core::TLibereur> formateur(
        core::Creer<core::TBinaryFormatterWithSize>(core::TEncodage::Utf8, true, &AStreamBaseBrisquet, false));
    const TRef<IResultat> lu = src->LireBaseDepuisStream(formateur.get());
    if (lu && lu->GetEstUneErreur()) {
      lecture = Erreur(Format(u"Echec de lecture de la base Brisquet %s", {lu->GetMessage()}));
      lecture->Add(lu);
    }
    // The teacher base is taken as it is: no conversion applies to it.
    src->SetVersion(src->GetVersionEcriture());
  } catch (core::EResultat& e) {
    const TRef<IResultat> r = e.GetResultat();
    lecture = Erreur(Format(u"Echec de lecture de la base Brisquet %s",
                            {r ? r->GetMessage() : platform::U16(e.what())}));
  } catch (const std::exception& e) {
    lecture = Erreur(Format(u"Echec de lecture de la base Brisquet %s", {platform::U16(e.what())}));
  }
  contexte.Restaurer();

  TRef<IResultat> r;
  if (lecture && lecture->GetEstUneErreur()) {
    r = lecture;
  } else if (!AppelantAutorise()) {
    r = Erreur(kMessageImportRefuse);
  } else {
    FNetBaseDest->ActiverEtatBase(TypeEtatBase::ebEnFusion);
    FTranslateur = {};
    AbonnerComptageFusion();
    r = TraitementImportation();
  }
  AjouterSousResultat(r, FResultat, u"Erreur dans TImportBrisquet.Importer");
}

bool TImportBrisquet::AppelantAutorise() {
  const TAppelantImport appelant = RoutineAppelantImport() ? RoutineAppelantImport()() : TAppelantImport{};
  if (appelant.Administrateur) return true;
  if (appelant.NumeroProfesseur == 0) return false;
  Cardinal proprietaire = 0;
  try {
    const TRef<IResultat> r = business::people::TProfesseur::GetNumeroProfesseurProprietaire(*FNetBaseSrc, proprietaire);
    if (r && r->GetEstUneErreur()) return false;
  } catch (const std::exception&) {
    return false;  // no owner in the teacher base: only an administrator may import it
  }
  return proprietaire != 0 && proprietaire == appelant.NumeroProfesseur;
}

TRef<IResultat> TImportBrisquet::TraitementImportation() {
  TRef<IResultat> R;
  try {
    InitialiserInfosFusion();
    std::unique_ptr<TComparateurBasesVLQ> comparateurs =
        TComparateurBasesVLQ::CreateAvecAnciensComparateurs(*FBaseXiBrisquet, *FBaseXiDest);
    // The importers hold the registry: they go first.
    struct TGardeImportateurs {
      TImportBrisquet& Import;
      ~TGardeImportateurs() {
        Import.FDictionnaireImportBrisquetTable.clear();
        Import.FImportateurs.clear();
      }
    } gardeImportateurs{*this};
    CreerImportsTables(*comparateurs);
    // The owner is looked up once for the passes, again after any change
    // of the school's teachers.
    proprietaire::TMemoireImport memoire(*FNetBaseSrc);
    struct TGardeMemoire {
      TImportBrisquet& Import;
      ~TGardeMemoire() { Import.FMemoireImport = nullptr; }
    } gardeMemoire{*this};
    FMemoireImport = &memoire;
    FClasseProfesseurDest = FBaseXiDest->XiProfesseur() ? FBaseXiDest->XiProfesseur()->ClassName() : String();
    AjouterSousResultat(SupprimerArticlesSupprimesBrisquet(), R,
                        u"Erreur dans TImportBrisquet.SupprimerArticlesSupprimesBrisquet");
    AjouterSousResultat(ImporterBase(), R, u"Erreur dans TImportBrisquet.ImporterBase");
    const TRef<IResultat> post = PostTraitement();
    if (post) {
      if (!R) R = Erreur(u"Erreur Post traitement Import base Brisquet");
      R->Add(post);
    }
  } catch (...) {
    AjouterExceptionEnCours(R, u"Exception dans TImportBrisquet.TraitementImportation");
  }
  return R;
}

namespace {

// Once services went, a subject service left without sub-service computes
// its subject average again. Its refusal is the post-processing's result.
TRef<IResultat> ActiverMoyenneMatiereServicesSansSousService(TBaseXiVlq& ABase, core::Integer ANombreServicesSupprimes) {
  if (ANombreServicesSupprimes <= 0) return {};
  auto* services = ABase.XiService();
  objectdb::TListeProxiesServicesInvocables* proxies = ABase.ListeProxies();
  if (!services || !proxies) return {};
  std::set<Cardinal> peres;
  for (const Cardinal n : services->NumerosArticles())
    if (const Cardinal pere = services->Get(n).IdentServicePere) peres.insert(pere);
  TRef<IResultat> R;
  for (const Cardinal n : services->NumerosArticles()) {
    const model::assessment::TypeService s = services->Get(n);
    if (!s.GetEstService() || s.AvecMoyenneMatiere || peres.count(s.Ident)) continue;
    const TRef<IResultat> r = model::contracts::GetServiceService(*proxies)->ModifierAvecMoyenneMatiere(n, true);
    if (r && r->GetEstUneErreur()) {
      if (!R) R = Erreur(u"Erreur dans ActiverMoyenneMatiereServicesSansSousService");
      R->Add(r);
    }
  }
  return R;
}

}  // namespace

// The checks after the passes, on the school base (the current base).
TRef<IResultat> TImportBrisquet::PostTraitement() {
  TypeInfosFusionClient services;
  VerserComptes();
  FInfosFusionClient.GetInfoFusionClient(u"TXiService", services);
  if (TRef<IResultat> r = ActiverMoyenneMatiereServicesSansSousService(*FBaseXiDest, services.NombreArticlesSupprimes))
    return r;
  business::assessment::VerifierDevoirs(true);
  business::assessment::VerifierRelationsDevoirServiceApresImport();
  Cardinal proprietaire = 0;
  if (TRef<IResultat> r = business::people::TProfesseur::GetNumeroProfesseurProprietaire(*FNetBaseSrc, proprietaire))
    return r;
  business::assessment::RecalculerTotauxProfMetaMatiere(proprietaire);
  return {};
}

void TImportBrisquet::CreerImportsTables(TComparateurBasesVLQ& AComparateurs) {
  FDictionnaireImportBrisquetTable.clear();
  FImportateurs = FabriqueImportateurs()(AComparateurs);
  for (auto& [classe, importateur] : FImportateurs)
    if (importateur) FDictionnaireImportBrisquetTable[importateur->GetNomClasseXiDest()] = importateur.get();
}

TImportBrisquetTable* TImportBrisquet::GetImportTable(objectdb::TCustomNetDonnee& ADonnee) const {
  const objectdb::TXiClientServeur_* table = TableDe(ADonnee);
  if (!table) return nullptr;
  const auto it = FDictionnaireImportBrisquetTable.find(table->ClassName());
  return it == FDictionnaireImportBrisquetTable.end() ? nullptr : it->second;
}

TRef<IResultat> TImportBrisquet::SupprimerArticlesSupprimesBrisquet() {
  TRef<IResultat> R;
  objectdb::TPublisherBaseXi& publisher = FBaseXiDest->Publisher();
  const auto rappel = objectdb::CallbackDe<&TImportBrisquet::SurSuppressionDest>(this);
  publisher.AbonnerXiCS(nullptr, TypeOperation::cNotifGenerique, 0, rappel);
  struct TGarde {
    objectdb::TPublisherBaseXi& P;
    const objectdb::TypeCallbackNotification& C;
    ~TGarde() { P.DesabonnerXiCS(nullptr, TypeOperation::cNotifGenerique, 0, C); }
  } garde{publisher, rappel};
  model::params::TParametresBrisquet* parametres = FBaseXiBrisquet->ParametresBrisquet();
  model::params::TArticlesSupprimes* supprimes = parametres ? parametres->GetArticlesSupprimes() : nullptr;
  if (!supprimes) return R;
  try {
    for (core::Integer i = 0; i < FNetBaseSrc->GetNbNetDonnees(); ++i) {
      objectdb::TCustomNetDonnee* source = FNetBaseSrc->GetNetDonnee(i);
      const String nom = source->NomDonnee();
      objectdb::TCustomNetDonnee* dest = FNetBaseDest->GetNetDonneeDuNom(nom);
      objectdb::TXiClientServeur_* table = TableDe(*source);
      objectdb::TXiClientServeur_* copies = table ? supprimes->GetArticles(table) : nullptr;
      if (!dest || !copies) continue;
      TImportBrisquetTable* importateur = GetImportTable(*dest);
      for (const Cardinal n : copies->NumerosArticles()) {
        // A copy withdrawn by a cascade earlier in the pass is gone.
        if (!copies->Existe(n)) continue;
        struct TRetrait {
          objectdb::TXiClientServeur_& Copies;
          Cardinal N;
          ~TRetrait() {
            if (Copies.Existe(N)) Copies.DetruireArticle(N);
          }
        } retrait{*copies, n};
        TImportBrisquetDecrit::TMasque tampon(*copies, copies->Contenu(n));
        if (!importateur) continue;
        const TOublierProprietaire oubli{EcritLesProfesseurs(*importateur) ? FMemoireImport : nullptr};
        AjouterSousResultatSi(importateur->SupprimerArticleImportBrisquet(*FNetBaseSrc, tampon.Get()), R, [&] {
          return Format(u"Erreur dans SupprimerArticlesSupprimesBrisquet, Table %s", {nom});
        });
      }
    }
  } catch (...) {
    AjouterExceptionEnCours(R, u"Exception dans TImportBrisquet.SupprimerArticlesSupprimesBrisquet");
  }
  return R;
}

TRef<IResultat> TImportBrisquet::ImporterBase() {
  TRef<IResultat> R;
  for (core::Integer i = 0; i < FNetBaseSrc->GetNbNetDonnees(); ++i) {
    String nom;
    try {
      objectdb::TCustomNetDonnee* source = FNetBaseSrc->GetNetDonnee(i);
      nom = source->NomDonnee();
      objectdb::TCustomNetDonnee* dest = FNetBaseDest->GetNetDonneeDuNom(nom);
      if (!dest) continue;
      AjouterSousResultatSi(ImporterDonneesTable(*source, *dest), R,
                            [&] { return Format(u"Erreur sur la table %s", {nom}); });
    } catch (...) {
      AjouterExceptionEnCours(R, Format(u"Exception dans TImportBrisquet.ImporterBase table %s", {nom}));
    }
  }
  return R;
}

TRef<IResultat> TImportBrisquet::ImporterDonneesTable(objectdb::TCustomNetDonnee& ASource,
                                                      objectdb::TCustomNetDonnee& ADest) {
  TRef<IResultat> R;
  TImportBrisquetTable* importateur = GetImportTable(ADest);
  objectdb::TXiClientServeur_* table = TableDe(ASource);
  if (!importateur || !table) return R;
  const bool professeurs = EcritLesProfesseurs(*importateur);
  for (const Cardinal n : table->NumerosArticles()) {
    const TOublierProprietaire oubli{professeurs ? FMemoireImport : nullptr};
    try {
      const void* contenu = table->Existe(n) ? table->Contenu(n) : nullptr;
      AjouterSousResultatSi(importateur->ImportDepuisBrisquet(*FNetBaseSrc, n, contenu, FTranslateur), R,
                            [&] { return Format(u"Erreur sur l'article %d", {core::Int64(n)}); });
    } catch (...) {
      AjouterExceptionEnCours(R, Format(u"Exception dans TImportBrisquet.ImporterDonneesTable %s", {ASource.NomDonnee()}));
    }
  }
  return R;
}

void TImportBrisquet::InitialiserInfosFusion() {
  OublierComptes();
  for (core::Integer i = 0; i < FBaseXiBrisquet->NombreTables(); ++i) {
    objectdb::TXiClientServeur_* t = FBaseXiBrisquet->GetTableParIndice(i);
    if (!t || t->NombreArticles() == 0) continue;
    TypeInfosFusionClient infos;
    FInfosFusionClient.GetInfoFusionClient(t->ClassName(), infos);
    infos.NombreDansBaseBrisquet = static_cast<core::Integer>(t->NombreArticles());
    FInfosFusionClient.AjouterOuAssignerUneInfoFusionClient(t->ClassName(), infos);
  }
}

void TImportBrisquet::AbonnerComptageFusion() {
  if (FAbonneComptage || !FBaseXiDest) return;
  FAbonneComptage = FBaseXiDest->Publisher().AbonnerXiCS(
      nullptr, TypeOperation::cNotifGenerique, 0, objectdb::CallbackDe<&TImportBrisquet::SurModificationDest>(this));
}

void TImportBrisquet::DesabonnerComptageFusion() {
  VerserComptes();
  if (!FAbonneComptage) return;
  FAbonneComptage = false;
  FBaseXiDest->Publisher().DesabonnerXiCS(nullptr, TypeOperation::cNotifGenerique, 0,
                                          objectdb::CallbackDe<&TImportBrisquet::SurModificationDest>(this));
}

void TImportBrisquet::SurModificationDest(objectdb::TPublisher&, const std::vector<String>& AChemin, void*) {
  // Every change is notified twice: the segments are compared where they
  // lie, without the copies a parse of the whole path makes.
  const String* classe = SegmentChemin(AChemin, 0);
  if (!classe) return;
  if (FMemoireImport && !FClasseProfesseurDest.empty() && *classe == FClasseProfesseurDest)
    FMemoireImport->Invalider();
  if (!FNetBaseDest->AEtat(TypeEtatBase::ebEnFusion)) return;
  const String* operation = SegmentChemin(AChemin, 1);
  if (!operation) return;
  static const String apresCreation = objectdb::NomOperation(TypeOperation::cNotifApresCreation);
  static const String apresModification = objectdb::NomOperation(TypeOperation::cNotifApresModification);
  static const String apresSuppression = objectdb::NomOperation(TypeOperation::cNotifApresSuppression);
  core::Integer TypeInfosFusionClient::*compteur = nullptr;
  if (*operation == apresCreation)
    compteur = &TypeInfosFusionClient::NombreArticlesCrees;
  else if (*operation == apresModification)
    compteur = &TypeInfosFusionClient::NombreArticlesModifies;
  else if (*operation == apresSuppression)
    compteur = &TypeInfosFusionClient::NombreArticlesSupprimes;
  else
    return;
  if (*classe != FClasseComptee) {
    VerserComptes();
    FClasseComptee = *classe;
  }
  ++(FComptesEnAttente.*compteur);
}

void TImportBrisquet::VerserComptes() {
  if (FClasseComptee.empty()) return;
  TypeInfosFusionClient infos;
  FInfosFusionClient.GetInfoFusionClient(FClasseComptee, infos);
  infos.NombreArticlesCrees += FComptesEnAttente.NombreArticlesCrees;
  infos.NombreArticlesModifies += FComptesEnAttente.NombreArticlesModifies;
  infos.NombreArticlesSupprimes += FComptesEnAttente.NombreArticlesSupprimes;
  FInfosFusionClient.AjouterOuAssignerUneInfoFusionClient(FClasseComptee, infos);
  FClasseComptee.clear();
  FComptesEnAttente = {};
}

void TImportBrisquet::OublierComptes() {
  FInfosFusionClient.Vider();
  FClasseComptee.clear();
  FComptesEnAttente = {};
}

void TImportBrisquet::SurSuppressionDest(objectdb::TPublisher&, const std::vector<String>& AChemin, void*) {
  String classe;
  TypeOperation operation = TypeOperation::cNotifGenerique;
  core::Integer numero = 0;
  objectdb::TPublisherStd::NetXiOpEtArticle(AChemin, classe, operation, numero);
  if (operation != TypeOperation::cNotifAvantSuppression || numero <= 0) return;
  objectdb::TXiClientServeur_* table = GetXiDestDeClasse(classe);
  if (!table) return;
  const Cardinal ident = table->NumeroEnIdentEx(static_cast<Cardinal>(numero));
  if (ident == 0) return;
  FBaseXiBrisquet->ParametresBrisquet()->GetArticlesSupprimes()->EnleverArticleSupprime(
      model::params::TArticlesSupprimes::NomDonnee(*table), ident);
}

bool TImportBrisquet::EcritLesProfesseurs(const TImportBrisquetTable& AImportateur) const {
  return FMemoireImport && !FClasseProfesseurDest.empty() && AImportateur.GetNomClasseXiDest() == FClasseProfesseurDest;
}

objectdb::TXiClientServeur_* TImportBrisquet::GetXiDestDeClasse(const String& AClasse) const {
  for (core::Integer i = 0; i < FBaseXiDest->NombreTables(); ++i) {
    objectdb::TXiClientServeur_* t = FBaseXiDest->GetTableParIndice(i);
    if (t && t->ClassName() == AClasse) return t;
  }
  return nullptr;
}

}  // namespace compare::import
