#include "objectdb/XiClientServeur.h"

#include <algorithm>
#include <stdexcept>

#include "core/OptionsLibrairies.h"
#include "objectdb/NumerosParIdent.h"
#include "objectdb/OrdresReseau.h"
#include "objectdb/References.h"

namespace objectdb {

namespace {
bool OptionDebugXi() { return core::OptionsLibrairies().debug; }
}  // namespace

EExceptionModificationImpossible::EExceptionModificationImpossible()
    : EExceptionXi(u"Erreur : modification de l'article impossible") {}

EExceptionModificationIdent::EExceptionModificationIdent()
    : EExceptionXi(String(u"Tentative de modification d'un champ protégé") + u" (ident)") {}

namespace {
String MessageReferencement(const TReferencements& refs) {
  String m = u"Erreur de référencement";
  if (refs.empty()) return m;
  m += u" :";
  for (size_t i = 0; i < refs.size(); ++i) m += (i ? u", " : u" ") + refs[i]->ToString();
  return m;
}
}  // namespace

EExceptionReferencementInvalide::EExceptionReferencementInvalide(TReferencements references)
    : EExceptionXi(MessageReferencement(references)), FReferencements(std::move(references)) {}

String EExceptionReferencementArticleSurSuppression::Construire(const TXiClientServeur_* table,
                                                               const TReferencements& inverses, Cardinal numero,
                                                               TReferencements& retenues) {
  String m = u"Tentative de suppression d'un article référencé";
  if (!OptionDebugXi() || inverses.empty()) return m;
  String details;
  TCardinalDynArray liste;
  for (TReferencement* r : inverses) {
    r->ListeNumerosReferencant(const_cast<TXiClientServeur_*>(table), numero, liste, true);
    if (liste.empty()) continue;
    details += (retenues.empty() ? u" " : u", ") + r->ToStringAvecNumeros(liste);
    retenues.push_back(r);
  }
  return retenues.empty() ? m : m + u" :" + details;
}

EExceptionReferencementArticleSurSuppression::EExceptionReferencementArticleSurSuppression(
    const TXiClientServeur_* table, const TReferencements& inverses, Cardinal numero)
    : EExceptionXi(u""), FTable(table), FNumeroArticle(numero) {
  // The message needs the references retained, so it is built in two steps.
  const String m = Construire(table, inverses, numero, FReferencements);
  static_cast<EExceptionXi&>(*this) = EExceptionXi(m);
}

void TAssocParGenreValeurEtTable::Declarer(const core::TDescriptionType* genre, core::Int64 ordinal,
                                           TXiClientServeur_* table) {
  if (ordinal < genre->Min || ordinal > genre->Max) throw std::out_of_range("Valeur hors limites");
  auto it = FAssoc.find(genre);
  if (it == FAssoc.end())
    it = FAssoc.emplace(genre, std::vector<TXiClientServeur_*>(static_cast<size_t>(genre->Max - genre->Min + 1))).first;
  it->second.at(static_cast<size_t>(ordinal - genre->Min)) = table;
}

const std::vector<TXiClientServeur_*>* TAssocParGenreValeurEtTable::TablesDeGenre(
    const core::TDescriptionType* genre) const {
  const auto it = FAssoc.find(genre);
  return it == FAssoc.end() ? nullptr : &it->second;
}

const std::vector<TXiClientServeur_*>* TAssocParGenreValeurEtTable::TablesDeGenreNomme(const String& nom) const {
  for (const auto& [genre, tables] : FAssoc)
    if (genre->Nom == nom) return &tables;
  return nullptr;
}

TXiClientServeur_* TAssocParGenreValeurEtTable::TableDuGenre(const core::TDescriptionType* genre,
                                                             core::Byte valeur) const {
  const auto* t = TablesDeGenre(genre);
  return t && valeur < t->size() ? (*t)[valeur] : nullptr;
}

// ---------------------------------------------------------------------------

TXiClientServeur_::TXiClientServeur_(const TypeGestionContenuArticle& gestion, TFabriqueIndexCreation fabrique)
    : TXiCourant(gestion, fabrique) {
  ChercherChampIdent();
  if (FOffsetIdent >= 0) {
    auto numeros = std::make_unique<TNumerosParIdent>(FOffsetIdent);
    FNumerosParIdent = numeros.get();
    AjouterHookPossede(std::move(numeros));
  }
}

void TXiClientServeur_::ReconnaitreHooks() {
  FVersionHooksVus = FVersionHooks;
  FHooksPropres = FIndexParIdent_ && FNumerosParIdent && FHooks.size() == 2 && FHooks[0] == FNumerosParIdent &&
                  FHooks[1] == FIndexParIdent_;
}

bool TXiClientServeur_::DiffererUnicites() {
  FUnicitesDifferees.clear();
  if (NombreArticles() != 0 || PlusGrandNumero() != 0 || EnTransaction()) return false;
  for (THookXi* h : FHooks) {
    auto* index = dynamic_cast<TIndexComparaison_*>(h);
    if (index && index != FIndexParIdent_ && index->DiffererUnicite()) FUnicitesDifferees.push_back(index);
  }
  return !FUnicitesDifferees.empty();
}

bool TXiClientServeur_::TerminerUnicitesDifferees() {
  bool unique = true;
  for (TIndexComparaison_* index : FUnicitesDifferees)
    // An index taken off the table during the section is not looked at.
    if (std::find(FHooks.begin(), FHooks.end(), index) != FHooks.end())
      unique = index->TerminerUniciteDifferee() && unique;
  FUnicitesDifferees.clear();
  return unique;
}

TXiClientServeur_::~TXiClientServeur_() {
  for (auto& r : FReferencements) r->OublierInverse();
  // Tables pointing here forget this table as a target.
  for (TReferencement* r : TReferencements(FReferencementsInverses)) {
    if (auto* s = dynamic_cast<TReferencementSimple*>(r); s && s->FTableDest == this) s->FTableDest = nullptr;
    if (auto* g = dynamic_cast<TReferencementParGenre*>(r))
      for (auto& t : g->FTables)
        if (t == this) t = nullptr;
  }
  FReferencements.clear();
}

void TXiClientServeur_::ChercherChampIdent() {
  const TInfosChamps& infos = GetInfosChamps();
  for (TInfoChamp* c : infos.GetListeChamps()) {
    if (c->FParent) continue;
    String n = c->FNomChamp;
    for (auto& ch : n)
      if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');
    if (n != u"ident") continue;
    const core::TDescriptionType* t = c->FTypeInfo;
    if (t && t->Genre == TTypeKind::tkInteger && t->SousTypeOrdinal == core::TOrdType::otULong && t->Taille == 4) {
      FOffsetIdent = c->FOffset;
      FInfochampIdent = c;
    }
    return;
  }
}

std::unique_ptr<TInstantaneXi> TXiClientServeur_::CreerInstantane() const { return std::make_unique<TInstantaneXiCS>(); }

void TXiClientServeur_::SauverEtat(TInstantaneXi& s) const {
  TXiCourant::SauverEtat(s);
  static_cast<TInstantaneXiCS&>(s).FCompteurIdent = FCompteurIdent;
}

void TXiClientServeur_::Assign(const TInstantaneXi& s) {
  TXiCourant::Assign(s);
  FCompteurIdent = static_cast<const TInstantaneXiCS&>(s).FCompteurIdent;
}

void TXiClientServeur_::SetIdent_(void* record, Cardinal ident) const {
  if (!FIndexParIdent_) return;
  *reinterpret_cast<Cardinal*>(static_cast<uint8_t*>(record) + FOffsetIdent) = ident;
}

// A uniformly unique index holds every record once per ident: the map beside
// it answers (IdentEnNumero) the same as this search with a key record.
Cardinal TXiClientServeur_::IdentEnNumeroParRecherche(Cardinal ident) {
  if (!FIndexParIdent_) return 0;
  void* cle = AllouerBufferTemporaire(true);
  SetIdent_(cle, ident);
  const Cardinal n = FIndexParIdent_->TrouverNumero_(cle, 0);
  LibererBufferTemporaire(cle, true);
  return n;
}

Cardinal TXiClientServeur_::NumeroEnIdent(Cardinal numero) const {
  const void* c = Contenu(numero);
  return c ? GetIdent_(c) : 0;
}

TCardinalDynArray TXiClientServeur_::NumerosEnIdent(const TCardinalDynArray& numeros) const {
  TCardinalDynArray r;
  r.reserve(numeros.size());
  for (Cardinal n : numeros) r.push_back(NumeroEnIdent(n));
  return r;
}

Cardinal TXiClientServeur_::IdentEnNumeroEx(Cardinal ident) {
  if (ident == 0) return 0;
  const Cardinal n = IdentEnNumero(ident);
  if (!n) throw EExceptionArticleInexistant(this, ident);
  return n;
}

Cardinal TXiClientServeur_::NumeroEnIdentEx(Cardinal numero) const {
  if (numero == 0) return 0;
  const Cardinal i = NumeroEnIdent(numero);
  if (!i) throw EExceptionArticleInexistant(this, numero);
  return i;
}

TCardinalDynArray TXiClientServeur_::ListeArticlesParIdent() {
  return FIndexParIdent_ ? FIndexParIdent_->NumerosArticles() : TCardinalDynArray();
}

// --- checks

void TXiClientServeur_::VerifierAvantCreation(const void* record) const { ExceptionSurReferencesInvalides_(record); }

void TXiClientServeur_::VerifierAvantModification(Cardinal numero, const void* record) const {
  const void* stocke = Contenu(numero);
  if (!stocke) throw EExceptionArticleInexistant(this, numero);
  TReferencements invalides;
  for (const auto& r : FReferencements)
    if (!r->MemeReference(stocke, record) && !r->EstValide(record)) invalides.push_back(r.get());
  if (!invalides.empty()) throw EExceptionReferencementInvalide(std::move(invalides));
  if (NumeroEnIdent(numero) != GetIdent_(record)) throw EExceptionModificationIdent();
}

void TXiClientServeur_::VerifierAvantSuppression(Cardinal numero) {
  if (numero != 0 && ArticleEstReference(numero))
    throw EExceptionReferencementArticleSurSuppression(this, FReferencementsInverses, numero);
}

// --- client-server changes

Cardinal TXiClientServeur_::CreerCS_(void* record) {
  VerifierAvantCreation(record);
  if (FPersistance) return FPersistance->CreerArticle(record);
  const Cardinal numero = CreerArticle_Untyped(record);
  if (numero == 0) {
    // Refused by an index: raised as the persistence raises it, so a local
    // table never reports the refusal as a creation.
    auto r = core::CreerRef<TResultatBaseCreationImpossible>();
    r->FTableXi = this;
    if (FResultat == TXi::kCreationRefusee) r->FIdentifiantIndexErreur = u"index";
    r->DeclencherException();
  }
  return numero;
}

void TXiClientServeur_::ModifierCS_(Cardinal numero, void* record) {
  VerifierAvantModification(numero, record);
  if (FPersistance) {
    FPersistance->ModifierArticle(numero, record);
    return;
  }
  if (!ModifierArticle_Untyped(numero, record)) throw EExceptionModificationImpossible();
}

void TXiClientServeur_::DetruireCS(Cardinal numero) {
  VerifierAvantSuppression(numero);
  if (FPersistance) {
    FPersistance->DetruireArticle(numero);
    return;
  }
  if (!DetruireArticle(numero)) throw EExceptionArticleInexistant(this, numero);
}

}  // namespace objectdb
