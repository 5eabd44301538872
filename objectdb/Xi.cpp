#include "objectdb/Xi.h"

#include <cxxabi.h>

#include <algorithm>
#include <mutex>
#include <typeinfo>
#include <unordered_map>

#include "objectdb/CreationXi.h"
#include "objectdb/Transactions.h"
#include "platform/Aleatoire.h"
#include "platform/Memoire.h"
#include "platform/Texte.h"

namespace objectdb {

namespace {
const String kArticleInexistant = u"Article inexistant";

String NomSansEspace(const char* mangled) {
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> d(abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string n = (status == 0 && d) ? d.get() : mangled;
  // Drop the namespaces of the outer name ("model::TXiEleve" -> "TXiEleve").
  size_t profondeur = 0, debut = 0;
  for (size_t i = 0; i < n.size(); ++i) {
    if (n[i] == '<') ++profondeur;
    else if (n[i] == '>') --profondeur;
    else if (profondeur == 0 && n[i] == ':' && i + 1 < n.size() && n[i + 1] == ':') debut = i + 2;
  }
  return platform::U16(n.substr(debut));
}

std::vector<uint8_t> BlocDebug(const TDebugStream& flux) {
  const auto& o = flux.Octets();
  std::vector<uint8_t> r(8 + o.size());
  const uint32_t entete[2] = {0xDEADBEEFu, static_cast<uint32_t>(o.size())};
  for (int k = 0; k < 8; ++k) r[static_cast<size_t>(k)] = static_cast<uint8_t>(entete[k / 4] >> (8 * (k % 4)));
  std::copy(o.begin(), o.end(), r.begin() + 8);
  return r;
}
}  // namespace

EExceptionXi::EExceptionXi(const String& message) : std::runtime_error(platform::U8(message)), FMessage(message) {}

EExceptionArticleInexistant::EExceptionArticleInexistant(const TXi* table, Cardinal numero)
    : EExceptionXi(table ? table->ClassName() + u" " + kArticleInexistant : kArticleInexistant),
      FTable(table),
      FNumeroArticle(numero) {}

// ---------------------------------------------------------------------------
// Block allocator

namespace {
// Room about to be filled (a reserved block, a load's article list) takes its
// pages at once; below 1 MB they are left to fault in as it fills: taking
// them at once spares little on a few pages.
void PreparerPagesARemplir(void* ADebut, size_t AOctets) {
  if (AOctets >= (size_t{1} << 20)) (void)platform::PreparerPages(ADebut, AOctets);
}
}  // namespace

void TAllocateurBlocs::NouveauBloc() {
  const size_t n = FProchainBloc;
  const size_t octets = n * FTaille;
  auto* bloc = static_cast<uint8_t*>(::operator new(octets, kAlignement));
  FBlocs.push_back(std::unique_ptr<uint8_t, TLibereBloc>(bloc));
  // Only the reserved slots: the rest of a block may never be used.
  const size_t aPreparer = std::min(FAPreparer, n) * FTaille;
  FAPreparer = 0;
  PreparerPagesARemplir(bloc, aPreparer);
  FMemoire += octets;
  FCourant = bloc;
  FRestant = n;
  FProchainBloc = n + n / 2 + 1;
}

// ---------------------------------------------------------------------------
// Hooks

THookXi::~THookXi() {
  if (FTableHook) FTableHook->EnleverHook(this);
}
bool THookXi::AvantCreation(Cardinal, const void*) { return true; }
void THookXi::ApresCreation(Cardinal) {}
bool THookXi::AvantModification(Cardinal, const void*, const void*) { return true; }
void THookXi::ApresModification(Cardinal) {}
bool THookXi::AvantSuppression(Cardinal, const void*) { return true; }
void THookXi::ApresSuppression(Cardinal) {}
void THookXi::HookVider() {}
std::unique_ptr<TBackupHook> THookXi::HookInitTrans() {
  FSansInitTrans = true;
  return nullptr;
}
void THookXi::HookRollback(TBackupHook*) {}
void THookXi::HookCommit(TBackupHook*) { FSansCommit = true; }
Integer THookXi::Identifiant() const { return 0; }

std::vector<Cardinal> TIndexXi::RangDesNumeros(const TCardinalDynArray& numeros) {
  std::vector<Cardinal> r;
  for (Cardinal n : numeros) {
    const Cardinal rang = RangDuNumero(n);
    if (rang) r.push_back(rang);
  }
  std::sort(r.begin(), r.end());
  r.erase(std::unique(r.begin(), r.end()), r.end());
  return r;
}

TCardinalDynArray TIndexXi::TrierNumeros(const TCardinalDynArray& numeros) {
  TCardinalDynArray r;
  for (Cardinal n : numeros)
    if (FXi->Existe(n)) r.push_back(n);
  std::sort(r.begin(), r.end(), [this](Cardinal a, Cardinal b) {
    const int c = ComparaisonArticles_(FXi->Contenu(a), FXi->Contenu(b), 0);
    return c != 0 ? c < 0 : a < b;
  });
  return r;
}

String TIndexXi::ToString() const { return NomSansEspace(typeid(*this).name()); }

// ---------------------------------------------------------------------------
// Creation-order index

Cardinal TIndexCreation_::Count() { return FXi->FNombreArticles; }

Cardinal TIndexCreation_::NumeroDuRang(Cardinal rang) {
  const Cardinal nb = FXi->FNombreArticles;
  if (rang == 0 || rang > nb) return 0;
  const TEnsemble_Transactionnel& trous = FXi->FTableauTrous;
  const size_t nt = static_cast<size_t>(trous.Count());
  if (nt == 0) return rang;
  if (rang >= trous.Dernier()) return rang + static_cast<Cardinal>(nt);
  if (nt < 8) {
    Cardinal numero = rang;
    for (size_t k = 0; k < nt; ++k) {
      if (trous.Get(k) <= numero) ++numero;
      else break;
    }
    return numero;
  }
  // The number n of rank r satisfies n - (holes below n) == r: bisect on the
  // count k of holes below it, k being the largest with hole[k-1] - k < r... .
  size_t lo = 0, hi = nt;  // k in [lo, hi]
  while (lo < hi) {
    const size_t mid = (lo + hi + 1) / 2;
    // hole[mid-1] lies below rank + mid exactly when at least mid holes precede the number.
    if (trous.Get(mid - 1) <= rang + static_cast<Cardinal>(mid - 1)) lo = mid; else hi = mid - 1;
  }
  return rang + static_cast<Cardinal>(lo);
}

Cardinal TIndexCreation_::RangDuNumero(Cardinal numero) {
  const TEnsemble_Transactionnel& trous = FXi->FTableauTrous;
  if (trous.Count() == 0) return FXi->Existe(numero) ? numero : 0;
  if (!FXi->Existe(numero)) return 0;
  return numero - static_cast<Cardinal>(trous.NombreInferieurs(numero));
}

TCardinalDynArray TIndexCreation_::NumerosArticles() { return FXi->NumerosArticles(); }

void TIndexCreation_::Suivant(Cardinal& rang, Cardinal& numero) {
  ++rang;
  numero = NumeroDuRang(rang);
}

// ---------------------------------------------------------------------------
// Table


TXi::TXi(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique)
    : FGestionContenu(gestion),
      FAllocateurArticles(static_cast<size_t>(gestion.FTailleArticle), 10,
                          static_cast<size_t>(gestion.FAlignementArticle)),
      FAllocateurBackups(TBackupArticle::kOffsetContenu + static_cast<size_t>(gestion.FTailleContenu), 5),
      FAllocateurBufferTmp(static_cast<size_t>(gestion.FTailleContenu), 1),
      FIndexCreation_(fabrique ? fabrique(this) : std::make_unique<TIndexCreation_>(this)) {}

TXi::~TXi() { Detruire(); }

void TXi::Detruire() {
  if (FDetruit) return;
  FDetruit = true;
  FNiveauxBase = nullptr;  // its open levels are undone here, not by the base
  while (FInfosTransaction) {
    NBDemandesTransaction = 0;
    Rollback();
  }
  // Hooks owned by the table go last attached first; the others are told.
  for (size_t i = FHooksPossedes.size(); i-- > 0;) {
    EnleverHook(FHooksPossedes[i].get());
    FHooksPossedes[i].reset();
  }
  for (THookXi* h : FHooks) h->TableDetruite();
  FHooks.clear();
  ++FVersionHooks;
  for (size_t i = 0; i < static_cast<size_t>(FArticles.Count()); ++i) {
    TArticleXi_* a = FArticles[i];
    if (a) FGestionContenu.FProcDetruire(ContenuDe(a));
  }
}

// Demangling is dear and the name of a class never changes: each is made
// once, found by its type's record (hashing the mangled name would cost a
// good part of what is saved; a type with two records gets its name twice).
String TXi::ClassName() const {
  static std::mutex verrou;
  static std::unordered_map<const std::type_info*, String> noms;
  const std::type_info& type = typeid(*this);
  const std::lock_guard<std::mutex> garde(verrou);
  auto it = noms.find(&type);
  if (it == noms.end()) it = noms.emplace(&type, NomSansEspace(type.name())).first;
  return it->second;
}

std::vector<uint8_t> TXi::DebugListeChamps() {
  try {
    TDebugStream flux;
    GetInfosChamps().AjouterNomsChamps(flux, TypeModeFiltreChamps::mfStd);
    return BlocDebug(flux);
  } catch (...) {
    return {};
  }
}

std::vector<uint8_t> TXi::DebugContenu(TIndexXi* index, Cardinal premierRang, Integer nombre) {
  if (nombre <= 0) return {};
  try {
    if (!index) index = FIndexCreation_.get();
    const TInfosChamps& infos = GetInfosChamps();
    TDebugStream flux;
    for (Integer k = 0; k < nombre; ++k) {
      const Cardinal n = index->NumeroDuRang(premierRang + static_cast<Cardinal>(k));
      flux.AjouterChaine(platform::U16(std::to_string(n)));
      if (const void* c = Contenu(n)) infos.AjouterStrContenu(c, flux, TypeModeFiltreChamps::mfStd);
      else infos.AjouterContenuInexistant(flux, TypeModeFiltreChamps::mfStd);
    }
    return BlocDebug(flux);
  } catch (...) {
    return {};
  }
}

void TXi::VerifierReference(Cardinal numero, bool zeroAutorise) const {
  if (numero == 0 && zeroAutorise) return;
  if (!Existe(numero)) throw EExceptionArticleInexistant(this, numero);
}

TCardinalDynArray TXi::NumerosArticles() const {
  TCardinalDynArray r;
  r.reserve(FNombreArticles);
  const size_t n = static_cast<size_t>(FArticles.Count());
  for (size_t i = 0; i < n; ++i)
    if (FArticles[i]) r.push_back(static_cast<Cardinal>(i + 1));
  return r;
}

Cardinal TXi::NumeroDArticleAleatoire() {
  if (FNombreArticles == 0) return 0;
  return FIndexCreation_->NumeroDuRang(platform::SourceAleatoireCourante().Suivant(FNombreArticles) + 1);
}

void TXi::AjouterHook(THookXi* hook) {
  hook->FTableHook = this;
  FHooks.push_back(hook);
  ++FVersionHooks;
}

void TXi::EnleverHook(THookXi* hook) {
  const auto it = std::find(FHooks.begin(), FHooks.end(), hook);
  if (it != FHooks.end()) {
    FHooks.erase(it);
    // The open levels forget it: their ends pair the hooks that stay.
    for (TInfosTransaction* t = FInfosTransaction.get(); t && t->FAncienXi; t = t->FAncienXi->FInfosTransaction.get())
      t->FAncienXi->OublierHook(hook);
  }
  ++FVersionHooks;
  hook->FTableHook = nullptr;
}

void TXi::AjouterHookPossede(std::unique_ptr<THookXi> hook) {
  if (std::find(FHooks.begin(), FHooks.end(), hook.get()) == FHooks.end()) AjouterHook(hook.get());
  FHooksPossedes.push_back(std::move(hook));
}

void TXi::EnregistrerIndexNumero(Cardinal numero, TIndexXi* index) {
  if (numero == 0) return;
  if (FIndexesComparaison.size() < numero) FIndexesComparaison.resize(numero, nullptr);
  FIndexesComparaison[numero - 1] = index;
}

const TInfosChamps& TXi::GetInfosChamps() {
  if (!FInfosChamps) FInfosChamps = std::make_unique<TInfosChamps>(FGestionContenu.FTypeInfo);
  return *FInfosChamps;
}

void* TXi::AllouerBufferTemporaire(bool zero) {
  void* b = FAllocateurBufferTmp.Allouer();
  FGestionContenu.FProcConstruire(b);
  (void)zero;  // a constructed record is already zero
  return b;
}

void TXi::LibererBufferTemporaire(void* buffer, bool finaliser) {
  if (!buffer) return;
  (void)finaliser;  // destruction releases the managed values in every case
  FGestionContenu.FProcDetruire(buffer);
  FAllocateurBufferTmp.Liberer(buffer);
}

size_t TXi::MemoireOctets() const {
  return FAllocateurArticles.MemoireOctets() + FArticles.MemoireOctets() + FTableauTrous.MemoireOctets();
}

// --- articles

TArticleXi_* TXi::NouvelArticle() {
  void* m = FAllocateurArticles.Allouer();
  TArticleXi_* a = new (m) TArticleXi_();
  FGestionContenu.FProcConstruire(ContenuDe(a));
  return a;
}

void TXi::FinaliserArticle(TArticleXi_* a) {
  FGestionContenu.FProcDetruire(ContenuDe(a));
  a->FTag = -1;
  FAllocateurArticles.Liberer(a);
}

void* TXi::NouveauBackup() {
  void* m = FAllocateurBackups.Allouer();
  FGestionContenu.FProcConstruire(static_cast<TBackupArticle*>(m)->Contenu());
  return m;
}

void TXi::LibererBackup(void* b) {
  FGestionContenu.FProcDetruire(static_cast<TBackupArticle*>(b)->Contenu());
  FAllocateurBackups.Liberer(b);
}

// Deletion step 4: outside a level at once; inside, at once when created in
// the level, else kept until the outermost level ends.
void TXi::LibererArticleSupprime(TArticleXi_* a) {
  TInfosTransaction* t = FInfosTransaction.get();
  if (!t || t->CreationEnTransaction(a)) {
    FinaliserArticle(a);
    return;
  }
  t->FArticlesADetruireSurCommit.push_back(a);
}

void TXi::PreparerCreations(Cardinal nombre) {
  FAllocateurArticles.Reserver(nombre);
  const size_t voulu = static_cast<size_t>(FArticles.Count()) + nombre;
  if (FArticles.Stockage().capacity() < voulu) {
    FArticles.Grow(voulu);
    // The list's new room is about to be filled as well: its pages are
    // taken in one go, as the rows' slots are.
    const auto& liste = FArticles.Stockage();
    PreparerPagesARemplir(const_cast<TArticleXi_**>(liste.data()) + liste.size(),
                          (liste.capacity() - liste.size()) * sizeof(TArticleXi_*));
  }
}

// --- changes

Cardinal TXi::CreerArticle_Untyped(const void* record) {
  creation_xi::TCreationParHooks politique;
  return CreerArticleSelon(record, politique);
}

bool TXi::ModifierArticle_Untyped(Cardinal numero, const void* record) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(numero);
  if (!a) {
    FResultat = kModificationInexistant;
    return false;
  }
  void* contenu = ContenuDe(a);
  for (size_t i = 0; i < FHooks.size(); ++i)
    if (!FHooks[i]->AvantModification(numero, contenu, record)) {
      FIndexErreur = FHooks[i];
      FResultat = kModificationRefusee;
      return false;
    }
  OuvrirNiveauDemande();
  if (TInfosTransaction* t = FInfosTransaction.get(); t && !t->ArticleCreeOuModifieLocalement(a)) {
    auto* b = static_cast<TBackupArticle*>(NouveauBackup());
    FGestionContenu.FProcCopie(contenu, b->Contenu());
    t->SetBackupModif(a, b);
  }
  if (record != contenu) FGestionContenu.FProcCopie(record, contenu);
  for (size_t i = 0; i < FHooks.size(); ++i) FHooks[i]->ApresModification(numero);
  FResultat = kOk;
  return true;
}

bool TXi::DetruireArticle(Cardinal numero) {
  FIndexErreur = nullptr;
  TArticleXi_* a = GetArticle_(numero);
  if (!a) {
    FResultat = kSuppressionInexistant;
    return false;
  }
  OuvrirNiveauDemande();
  const void* contenu = ContenuDe(a);
  for (size_t i = 0; i < FHooks.size(); ++i)
    if (!FHooks[i]->AvantSuppression(numero, contenu)) {
      // A refused deletion leaves the record; callers see a missing record.
      FIndexErreur = FHooks[i];
      FResultat = kSuppressionInexistant;
      return false;
    }
  const Cardinal h = PlusGrandNumero();
  if (numero < h) {
    FTableauTrous.Add(numero);
  } else {
    // The highest number goes: so do the holes right below it. Read from the
    // hole set alone, whatever order the table's creation index keeps.
    Cardinal dessous = numero - 1;
    while (FTableauTrous.Count() > 0 && FTableauTrous.Dernier() == dessous) {
      FTableauTrous.Delete(static_cast<size_t>(FTableauTrous.Count() - 1));
      --dessous;
    }
  }
  FArticles.SetNum(numero - 1, nullptr);
  LibererArticleSupprime(a);
  for (size_t i = 0; i < FHooks.size(); ++i) FHooks[i]->ApresSuppression(numero);
  --FNombreArticles;
  FResultat = kOk;
  return true;
}

void TXi::Vider() {
  OuvrirNiveauDemande();
  for (size_t i = 0; i < FHooks.size(); ++i) FHooks[i]->HookVider();
  const size_t n = static_cast<size_t>(FArticles.Count());
  if (FInfosTransaction) {
    for (size_t i = 0; i < n; ++i)
      if (TArticleXi_* a = FArticles[i]) LibererArticleSupprime(a);
  } else {
    for (size_t i = 0; i < n; ++i)
      if (TArticleXi_* a = FArticles[i]) FGestionContenu.FProcDetruire(ContenuDe(a));
    FAllocateurArticles.Vider();
  }
  FTableauTrous.Clear();
  FArticles.Clear();
  FNombreArticles = 0;
}

bool TXi::GetContenuArticle_(Cardinal numero, void* record) const {
  const TArticleXi_* a = GetArticle_(numero);
  if (!a) {
    FGestionContenu.FProcFinalise(record, true);
    return false;
  }
  FGestionContenu.FProcCopie(ContenuDe(a), record);
  return true;
}

TXi* TXi::InitTransaction() {
  ++NBDemandesTransaction;
  return this;
}

}  // namespace objectdb
