#include "objectdb/References.h"

#include <algorithm>

#include "platform/Texte.h"

namespace objectdb {

namespace {
String Decimal(Cardinal n) { return platform::U16(std::to_string(n)); }

// Scratch record of a table, released on scope exit.
struct TamponCle {
  TXi* xi;
  void* p;
  explicit TamponCle(TXi* x) : xi(x), p(x->AllouerBufferTemporaire(true)) {}
  ~TamponCle() { xi->LibererBufferTemporaire(p, true); }
};
}  // namespace

TReferencement::TReferencement(TXiClientServeur_* owner, TInfoChamp* champ, bool nullAutorise, bool parIdent)
    : FOwner(owner), FChamp(champ), FNullAutorise(nullAutorise), FParIdent(parIdent) {}

TReferencement::~TReferencement() = default;

bool TReferencement::EstValide(const void* record) const {
  TXiClientServeur_* t = TableReferencee(record);
  if (!t) return true;
  const Cardinal v = Valeur(record);
  // A row naming itself by its ident (a service its own parent) exists once written.
  if (v != 0 && FParIdent && t == FOwner && FOwner->GetIdent_(record) == v) return true;
  if (v != 0) return FParIdent ? t->IdentEnNumero(v) != 0 : t->Existe(v);
  return FNullAutorise || FOwner->AutoriserTousReferencementsNuls();
}

String TReferencement::ToString() const {
  String r = FOwner ? FOwner->ClassName() : String(u"NIL");
  r += u" : ";
  String drapeaux;
  if (FParIdent) drapeaux = u"par_ident";
  if (FNullAutorise) drapeaux += (drapeaux.empty() ? u"" : u", ") + String(u"null_ok");
  if (!drapeaux.empty()) r += u"(" + drapeaux + u") ";
  return r + FChamp->FNomChamp + u" -> " + StrDestination();
}

String TReferencement::ToStringAvecNumeros(const TCardinalDynArray& numeros) const {
  String r = ToString() + u"[";
  for (size_t i = 0; i < numeros.size(); ++i) r += (i ? u", " : u"") + Decimal(numeros[i]);
  return r + u"]";
}

// Qualifying indexes: comparison indexes with a constant mode whose first k
// key fields are exactly the reference's fields, in any order. A uniformly
// unique one wins at once; else the first non-unique; else an internal one.
void TReferencement::ChoisirIndex(const std::vector<TInfoChamp*>& champs) {
  FComparateur.Initialiser(champs);
  std::vector<TInfoChamp*> voulus = champs;
  std::sort(voulus.begin(), voulus.end());
  TIndexComparaison_* nonUnique = nullptr;
  for (THookXi* h : FOwner->Hooks()) {
    auto* ix = dynamic_cast<TIndexComparaison_*>(h);
    if (!ix || !ix->Uniforme() || dynamic_cast<TIndexComparaisonInterne_*>(ix)) continue;
    std::vector<TInfoChamp*> cle = ix->ChampsIndex();
    if (cle.size() < voulus.size()) continue;
    cle.resize(voulus.size());
    std::sort(cle.begin(), cle.end());
    if (cle != voulus) continue;
    if (ix->UniformementUnique()) {
      FIndexRecherche_ = ix;
      return;
    }
    if (!nonUnique) nonUnique = ix;
  }
  if (nonUnique) {
    FIndexRecherche_ = nonUnique;
    return;
  }
  auto interne = std::make_unique<TIndexComparaisonInterne_>(FOwner, champs);
  FIndexRecherche_ = interne.get();
  if (FOwner->NombreArticles() > 0) {
    TEnsembleNumeros_Transactionnel& attente = interne->FArticlesModifies;
    attente.AssignSorted(FOwner->NumerosArticles());
  }
  FOwner->AjouterHookPossede(std::move(interne));
}

TIndexComparaison_* TReferencement::IndexRecherche() { return FIndexRecherche_; }

void TReferencement::Chercher(const void* cle, Cardinal exclu, TCardinalDynArray& liste) {
  const int niveau = FComparateur.NbChamps();
  for (Cardinal n : FIndexRecherche_->TrouverNumeros_(cle, niveau))
    if (n != exclu) liste.push_back(n);
}

Cardinal TReferencement::ValeurCherchee(TXiClientServeur_* cible, Cardinal numero) const {
  return FParIdent ? (numero ? cible->NumeroEnIdent(numero) : 0) : numero;
}

// ---------------------------------------------------------------------------

TReferencementSimple::TReferencementSimple(TXiClientServeur_* owner, TInfoChamp* champ, TXiClientServeur_* cible,
                                           bool nullAutorise, bool parIdent)
    : TReferencement(owner, champ, nullAutorise, parIdent), FTableDest(cible) {
  ChoisirIndex({champ});
}

void TReferencementSimple::EnregistrerInverse() {
  if (FTableDest) FTableDest->FReferencementsInverses.push_back(this);
}

void TReferencementSimple::OublierInverse() {
  if (!FTableDest) return;
  auto& v = FTableDest->FReferencementsInverses;
  v.erase(std::remove(v.begin(), v.end(), this), v.end());
}

String TReferencementSimple::StrDestination() const { return FTableDest ? FTableDest->ClassName() : u"NIL"; }

void TReferencementSimple::ListeNumerosReferencant(TXiClientServeur_* cible, Cardinal numero,
                                                   TCardinalDynArray& liste, bool ignorerSoi) {
  liste.clear();
  if (cible != FTableDest) return;
  const Cardinal valeur = ValeurCherchee(cible, numero);
  // 0 is no reference: a record without ident is referenced by nobody.
  if (valeur == 0) return;
  const Cardinal exclu = (ignorerSoi && cible == FOwner) ? numero : 0;
  TamponCle cle(FOwner);
  SetValeur(cle.p, valeur);
  Chercher(cle.p, exclu, liste);
}

// ---------------------------------------------------------------------------

TReferencementParGenre::TReferencementParGenre(TXiClientServeur_* owner, TInfoChamp* champ, TInfoChamp* champGenre,
                                               const core::TDescriptionType* typeGenre,
                                               std::vector<TXiClientServeur_*> tables, bool nullAutorise,
                                               bool parIdent)
    : TReferencement(owner, champ, nullAutorise, parIdent),
      FMaxValGenre(static_cast<Integer>(tables.size())),
      FChampGenre(champGenre),
      FTypeInfoChampGenre(typeGenre),
      FTables(std::move(tables)) {
  ChoisirIndex({champGenre, champ});
}

TXiClientServeur_* TReferencementParGenre::TableReferencee(const void* record) const {
  const core::Byte g = Genre(record);
  return g < FMaxValGenre ? FTables[g] : nullptr;
}

void TReferencementParGenre::EnregistrerInverse() {
  std::vector<TXiClientServeur_*> vus;
  for (TXiClientServeur_* t : FTables) {
    if (!t || std::find(vus.begin(), vus.end(), t) != vus.end()) continue;
    vus.push_back(t);
    t->FReferencementsInverses.push_back(this);
  }
}

void TReferencementParGenre::OublierInverse() {
  for (TXiClientServeur_* t : FTables) {
    if (!t) continue;
    auto& v = t->FReferencementsInverses;
    v.erase(std::remove(v.begin(), v.end(), this), v.end());
  }
}

bool TReferencementParGenre::EstAutoReference() const {
  return std::find(FTables.begin(), FTables.end(), FOwner) != FTables.end();
}

String TReferencementParGenre::StrDestination() const { return u"Table du genre " + FChampGenre->FNomChamp; }

bool TReferencementParGenre::MemeReference(const void* a, const void* b) const {
  return Valeur(a) == Valeur(b) && Genre(a) == Genre(b);
}

void TReferencementParGenre::ListeNumerosReferencant(TXiClientServeur_* cible, Cardinal numero,
                                                     TCardinalDynArray& liste, bool ignorerSoi) {
  liste.clear();
  const Cardinal valeur = ValeurCherchee(cible, numero);
  if (valeur == 0) return;
  const Cardinal exclu = (ignorerSoi && cible == FOwner) ? numero : 0;
  TamponCle cle(FOwner);
  SetValeur(cle.p, valeur);
  for (Integer g = 0; g < FMaxValGenre; ++g) {
    if (FTables[static_cast<size_t>(g)] != cible) continue;
    *reinterpret_cast<core::Byte*>(static_cast<uint8_t*>(cle.p) + FChampGenre->FOffset) = static_cast<core::Byte>(g);
    Chercher(cle.p, exclu, liste);
  }
}

// ---------------------------------------------------------------------------
// Declarations and checks of the referencing or referenced table

void TXiClientServeur_::AjouterReference(std::unique_ptr<TReferencement> r) {
  r->EnregistrerInverse();
  FReferencements.push_back(std::move(r));
}

void TXiClientServeur_::DeclarerReference(StringView path, TXiClientServeur_* cible, bool nullAutorise) {
  for (TInfoChamp* c : GetInfosChamps().GetChamps(path))
    if (c) AjouterReference(std::make_unique<TReferencementSimple>(this, c, cible, nullAutorise, false));
}

void TXiClientServeur_::DeclarerReferenceParIdent(StringView path, TXiClientServeur_* cible, bool nullAutorise) {
  for (TInfoChamp* c : GetInfosChamps().GetChamps(path))
    if (c) AjouterReference(std::make_unique<TReferencementSimple>(this, c, cible, nullAutorise, true));
}

void TXiClientServeur_::DeclarerReferenceDuGenre_(StringView path, StringView champGenre, bool nullAutorise,
                                                  bool parIdent, const core::TDescriptionType* genre) {
  TInfoChamp* g = GetInfosChamps().GetInfoChamp(champGenre);
  if (!g) throw EExceptionErreurCreationIndex(u"Erreur lors de la création de l'index : Champ \"" + String(champGenre) +
                                              u"\" inexistant ou infos RTTI non renseignées ! : ");
  std::vector<TXiClientServeur_*> tables;
  if (FInfoParGenre)
    if (const auto* t = FInfoParGenre->TablesDeGenre(genre)) tables = *t;
  for (TInfoChamp* c : GetInfosChamps().GetChamps(path))
    if (c) AjouterReference(std::make_unique<TReferencementParGenre>(this, c, g, genre, tables, nullAutorise, parIdent));
}

TReferencements TXiClientServeur_::ListeReferencesInvalides_(const void* record) const {
  TReferencements r;
  for (const auto& ref : FReferencements)
    if (!ref->EstValide(record)) r.push_back(ref.get());
  return r;
}

void TXiClientServeur_::ExceptionSurReferencesInvalides_(const void* record) const {
  TReferencements r = ListeReferencesInvalides_(record);
  if (!r.empty()) throw EExceptionReferencementInvalide(std::move(r));
}

bool TXiClientServeur_::ReferencesExternesValides(Cardinal numero) const {
  const void* c = Contenu(numero);
  return c && ListeReferencesInvalides_(c).empty();
}

void TXiClientServeur_::SetAutoriserTousReferencementsNuls(bool valeur) {
  if (valeur == FAutoriserTousReferencementsNuls) return;
  FAutoriserTousReferencementsNuls = valeur;
  if (valeur) return;
  for (Cardinal n : NumerosArticles()) {
    TReferencements r = ListeReferencesInvalides_(Contenu(n));
    if (!r.empty()) {
      FAutoriserTousReferencementsNuls = true;
      throw EExceptionReferencementInvalide(std::move(r));
    }
  }
}

std::vector<Cardinal> TXiClientServeur_::InterdireReferencementsNuls() {
  FAutoriserTousReferencementsNuls = false;
  std::vector<Cardinal> r;
  for (Cardinal n : NumerosArticles())
    if (!ListeReferencesInvalides_(Contenu(n)).empty()) r.push_back(n);
  return r;
}

bool TXiClientServeur_::ArticleEstReferenceSaufPourTables(Cardinal numero,
                                                          const std::vector<const TXiClientServeur_*>& tables) {
  TCardinalDynArray liste;
  for (TReferencement* r : FReferencementsInverses) {
    if (std::find(tables.begin(), tables.end(), r->FOwner) != tables.end()) continue;
    r->ListeNumerosReferencant(this, numero, liste, true);
    if (!liste.empty()) return true;
  }
  return false;
}

bool TXiClientServeur_::ArticleEstReference(Cardinal numero) { return ArticleEstReferenceSaufPourTables(numero, {}); }

bool TXiClientServeur_::ArticleEstReferencePar(Cardinal numero, const TXiClientServeur_* table) {
  TCardinalDynArray liste;
  for (TReferencement* r : FReferencementsInverses) {
    if (r->FOwner != table) continue;
    r->ListeNumerosReferencant(this, numero, liste, true);
    if (!liste.empty()) return true;
  }
  return false;
}

Cardinal TXiClientServeur_::NombreReferencantsPourArticle(Cardinal numero) {
  Cardinal n = 0;
  TCardinalDynArray liste;
  for (TReferencement* r : FReferencementsInverses) {
    r->ListeNumerosReferencant(this, numero, liste, true);
    n += static_cast<Cardinal>(liste.size());
  }
  return n;
}

TCardinalDynArray TXiClientServeur_::NumerosReferencantsPourArticle(Cardinal numero, const TXiClientServeur_* table) {
  TCardinalDynArray liste;
  for (TReferencement* r : FReferencementsInverses)
    if (r->FOwner == table) {
      r->ListeNumerosReferencant(this, numero, liste, true);
      break;
    }
  return liste;
}

// ---------------------------------------------------------------------------

bool TableReferenceeParChamp(const TXiClientServeur_& table, const TInfoChamp* champ, const void* record,
                             TXiClientServeur_*& cible) {
  for (const auto& r : table.Referencements())
    if (r->FChamp == champ) {
      cible = r->TableReferencee(record);
      return true;
    }
  cible = nullptr;
  return false;
}

std::vector<TInfoChamp*> ChampsAutoReferences(const TXiClientServeur_& table) {
  std::vector<TInfoChamp*> r;
  for (const auto& ref : table.Referencements())
    if (ref->EstAutoReference()) r.push_back(ref->FChamp);
  return r;
}

bool IndexAvecAutoReference(const TIndexComparaison_& index) {
  const auto* table = dynamic_cast<const TXiClientServeur_*>(index.FXi);
  if (!table) return false;
  const std::vector<TInfoChamp*> autos = ChampsAutoReferences(*table);
  for (TInfoChamp* c : index.ChampsIndex())
    if (std::find(autos.begin(), autos.end(), c) != autos.end()) return true;
  return false;
}

std::unique_ptr<TXiClientServeur_> CreerTableDeMemeClasse(const TXiClientServeur_& table) {
  return table.CreerTableDeMemeClasse();
}

void TraduireReferences(TXiClientServeur_& table, void* record, const TProcTraductionReference& traduction) {
  table.ExceptionSurReferencesInvalides_(record);
  for (const auto& r : table.Referencements()) {
    TXiClientServeur_* cible = r->TableReferencee(record);
    const Cardinal valeur = r->Valeur(record);
    if (!cible || valeur == 0) continue;
    const Cardinal numero = r->FParIdent ? cible->IdentEnNumero(valeur) : valeur;
    const Cardinal traduit = traduction(cible, numero);
    r->SetValeur(record, !r->FParIdent ? traduit : (cible ? cible->NumeroEnIdent(traduit) : 0));
  }
}

TIndexComparaison_* IndexUniqueHorsIdent(const TXiClientServeur_& table) {
  for (size_t k = 1; k <= table.NombreIndexesNumerotes(); ++k) {
    auto* ix = dynamic_cast<TIndexComparaison_*>(table.IndexComparaison(static_cast<Cardinal>(k)));
    if (ix && ix->UniformementUnique() && ix != table.IndexParIdent_()) return ix;
  }
  return nullptr;
}

}  // namespace objectdb
