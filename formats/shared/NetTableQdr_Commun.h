#pragma once
// What the stored tables of people, logins and staff lists share:
//
// - Layouts holding strings or byte arrays travel field by field; their
//   declared size (a string or a byte array counting 4 bytes, as in the
//   stored record of the other end) is checked at compile time with
//   QUORVEL_TAILLE_DECRITE over the fields their description lists.
// - A table's instanciator tries its layout rules in order. A rule selects
//   an older layout and names the class that reads it; a rule without a
//   class registers the table through TNetXiFormatNonLu, whose header read
//   refuses the table with a file-reading error naming the table, the
//   layout and the base's version (the web server's stream always carries
//   the current layout, so only an old base file meets it).
// - Initial-article managers rest on TGestionnaireArticlesInitiauxMarvix,
//   which keeps the in-memory base; their service calls go through
//   AppelProtege: a failure leaves 0 and stops nothing.
#include <boost/describe/members.hpp>
#include <boost/preprocessor/cat.hpp>
#include <boost/preprocessor/seq/for_each.hpp>
#include <boost/preprocessor/tuple/elem.hpp>
#include <boost/preprocessor/variadic/to_seq.hpp>
#include <cstring>
#include <type_traits>
#include <vector>

#include "formats/shared/NetBaseQdr.h"
#include "formats/shared/NetXiQdr.h"

namespace formats::shared {

// ---- declared sizes of field-by-field layouts ----

template <class M>
constexpr Integer LargeurDeclaree() {
  if constexpr (std::is_same_v<M, String>) return 4;
  else if constexpr (requires { typename M::value_type; typename M::allocator_type; }) return 4;  // dynamic array
  else if constexpr (requires { M::kLargeurDeclaree; }) return M::kLargeurDeclaree;
  else if constexpr (requires { M::kOctets; M::kBits; }) return static_cast<Integer>(M::kOctets);  // a set's image
  else return static_cast<Integer>(sizeof(M));
}
// The declared widths of fields of T (or of its bases), added up: a field's
// offset in a record that travels field by field is the sum over the fields
// before it.
template <class T, class... M, class... B>
constexpr Integer SommeLargeursDeclarees(M B::*...) {
  static_assert((std::is_base_of_v<B, T> && ...), "a field of another record");
  return (LargeurDeclaree<M>() + ... + 0);
}
namespace taille {
template <class T, template <class...> class L, class... D>
constexpr Integer SommeDecrite(L<D...>) {
  return SommeLargeursDeclarees<T>(D::pointer...);
}
}  // namespace taille
// The same over the fields a record's description lists, in its order.
template <class T>
constexpr Integer SommeLargeursDecrites() {
  return taille::SommeDecrite<T>(boost::describe::describe_members<T, boost::describe::mod_public>());
}
#define QUORVEL_TAILLE_DECRITE(T, Taille) \
  static_assert(::formats::shared::SommeLargeursDecrites<T>() == (Taille), #T " is not of its declared size")


// ---- short strings at odd offsets of packed layouts ----

// A short string of capacity N kept as its 2 + 2N bytes, for the packed
// layouts that place one at an odd offset, where the aligned short-string
// type cannot live. It travels exactly as that type does and converts to
// and from it by copy.
template <int N>
struct TChaineCourteStockee {
  using TChaine = core::_TYPE_CHAINE_COURTE<N>;
  core::Byte Octets[TChaine::TailleOctets] = {};

  TChaine Valeur() const {
    TChaine c;
    std::memcpy(&c.FLongueur, Octets, 2);
    std::memcpy(c.FCaracteres, Octets + 2, sizeof c.FCaracteres);
    return c;
  }
  operator TChaine() const { return Valeur(); }  // NOLINT: the stored field reads as its string
  TChaineCourteStockee& operator=(const TChaine& AChaine) {
    std::memcpy(Octets, &AChaine.FLongueur, 2);
    std::memcpy(Octets + 2, AChaine.FCaracteres, sizeof AChaine.FCaracteres);
    return *this;
  }
  static Integer Serialiser(core::TypeModeSerialisation AMode, void* AContenu, core::IFormatter& AFormatter) {
    auto* stocke = static_cast<TChaineCourteStockee*>(AContenu);
    TChaine c = stocke->Valeur();
    const Integer r = core::DescriptionDe<TChaine>().AttributSerialiseur(AMode, &c, AFormatter);
    if (AMode == core::TypeModeSerialisation::mDeserialise) *stocke = c;
    return r;
  }
};
template <int N>
const core::TDescriptionType& QuorvelDescriptionDe(TChaineCourteStockee<N>*) {
  static const core::TDescriptionType d = [] {
    core::TDescriptionType r = core::DescriptionDe<core::_TYPE_CHAINE_COURTE<N>>();
    r.AttributSerialiseur = &TChaineCourteStockee<N>::Serialiser;
    r.AttributComparateur = nullptr;
    r.AttributStringRepr = nullptr;
    return r;
  }();
  return d;
}

// ---- layout rules, old layouts not read yet, registration ----

// A layout rule: the writing product and the version test that selects the
// older layout named Classe, read by the class Lecteur gives (none: the
// layout is refused).
struct TRegleFormatQdr {
  TypeProduitQuorvel Produit;
  bool (*Avant)(const core::TypeVersion& v);
  const char16_t* Classe;
  TypeClasseNetXi (*Lecteur)() = nullptr;
};

// The version tests of the layout rules: before a.b.c, and before a.b.c.d on
// the first N numbers.
template <Cardinal a, Cardinal b, Cardinal c>
bool VersionAvantDe(const core::TypeVersion& v) {
  return VersionAvant(v, a, b, c);
}
template <Integer N, Cardinal a, Cardinal b = 0, Cardinal c = 0, Cardinal d = 0>
bool VersionAvantSurDe(const core::TypeVersion& v) {
  return VersionAvantSur(v, N, a, b, c, d);
}
// The rule of an older layout read by the class C, the layout named after C,
// in the bases of AProduit for which AAvant holds.
template <class C>
TRegleFormatQdr RegleLue(TypeProduitQuorvel AProduit, bool (*AAvant)(const core::TypeVersion&)) {
  return {AProduit, AAvant, ClasseNetXi<C>()->Nom.c_str(), &ClasseNetXi<C>};
}

// The first rule that holds for the base, nullptr when none does (the
// current layout).
const TRegleFormatQdr* RegleFormatSelon(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion,
                                        const std::vector<TRegleFormatQdr>& ARegles);
// The class registered for the base: the current layout's (ACourante) when
// no rule holds, the rule's reader, or nullptr for a layout not read.
TypeClasseNetXi ClasseSelonRegles(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion,
                                  const std::vector<TRegleFormatQdr>& ARegles, TypeClasseNetXi ACourante);

// Stands for an older layout of Row that is not read yet: registered so
// that the table is known, refused as soon as its header is read.
class TNetXiFormatNonLuBase : public TNetXiQdr {
  QUORVEL_CLASSE(TNetXiFormatNonLuBase, TNetXiQdr)

 public:
  using TNetXiQdr::TNetXiQdr;
  void SetFormat(const String& AFormat) { FFormat = AFormat; }
  const String& Format() const { return FFormat; }
  // Raises objectdb::EExceptionLectureFichier naming the table, the layout
  // and the base version.
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override;
  String MessageRefus() const;

 private:
  String FFormat;
};

template <class Row>
class TNetXiFormatNonLu : public TNetXiFormatNonLuBase {
 public:
  using TNetXiFormatNonLuBase::TNetXiFormatNonLuBase;
  TRef<core::ISerialisateurParametre> CreerSerialisateur(const TypeInfosArticle&) override {
    return core::CreerSerialisateurParametre(&core::DescriptionDe<Row>());
  }
  [[nodiscard]] TRef<core::IErreur> DeserialiserArticle_(core::TConteneurParametre*, void*, TypeNetCommande) override {
    return core::NouvelleErreur(MessageRefus());
  }
  [[nodiscard]] TRef<core::IErreur> SerialiserArticle_(const void*, core::TConteneurParametre*, TypeNetCommande,
                                                       Cardinal) override {
    return ErreurEcritureFormatAncien();
  }
  static TypeClasseNetXi Classe() {
    static const TClasseNetXi c{u"TNetXiFormatNonLu", &CreerNetXi<TNetXiFormatNonLu>};
    return &c;
  }
};

// Registers the table at its registry position: through the current layout
// Net when no rule holds, else through the rule's reader, else through
// TNetXiFormatNonLu naming the rule's layout. nil for a product that has
// not the table or a missing table.
template <class Xi, class Net>
objectdb::TNetXi* InstancierSelonRegles(TNetBaseQdr& ANetBase, const char16_t* ANomStocke,
                                        const std::vector<TRegleFormatQdr>& ARegles = {}) {
  const TPositionRegistreQdr* position = PositionRegistreQdr(ANomStocke);
  if (!position) return nullptr;
  const TRegleFormatQdr* regle = RegleFormatSelon(ANetBase.GetProduitLu(), ANetBase.GetVersion(), ARegles);
  if (!regle) return ANetBase.AjouterNetXiDePosition(*position, ClasseNetXi<Net>(), typeid(Xi));
  if (regle->Lecteur) return ANetBase.AjouterNetXiDePosition(*position, regle->Lecteur(), typeid(Xi));
  objectdb::TNetXi* r = ANetBase.AjouterNetXiDePosition(
      *position, TNetXiFormatNonLu<typename Net::TypeArticle>::Classe(), typeid(Xi));
  if (auto* nonLu = dynamic_cast<TNetXiFormatNonLuBase*>(r)) nonLu->SetFormat(regle->Classe);
  return r;
}

// Attaches a manager to a registered table (nothing for nil).
void AttacherGestionnaire(objectdb::TNetXi* ANetXi, TRef<objectdb::IGestionnaireArticlesInitiaux> AGestionnaire);
// The registered table ANetXi (nil: nothing), given its manager of initial
// rows G over the in-memory base unless G is void, then passed to AApres
// unless AApres is nullptr.
template <class G = void, auto AApres = nullptr>
objectdb::TNetXi* Equiper(objectdb::TNetXi* ANetXi) {
  if (!ANetXi) return nullptr;
  if constexpr (!std::is_void_v<G>) AttacherGestionnaire(ANetXi, core::CreerRef<G>(ANetXi->BaseXi()));
  if constexpr (!std::is_null_pointer_v<decltype(AApres)>) AApres(ANetXi);
  return ANetXi;
}
// Registers the table at the position of its stored name through the class
// ASelon picks for the base (see TNetBaseQdr::AjouterNetXiDuNom), then
// equips it with G and AApres. nil as there.
template <class Xi, class G = void, auto AApres = nullptr>
objectdb::TNetXi* InstancierSelon(TNetBaseQdr& ANetBase, const char16_t* ANomStocke,
                                  TNetBaseQdr::TypeSelectionDisposition ASelon) {
  return Equiper<G, AApres>(ANetBase.AjouterNetXiDuNom(ANomStocke, ASelon, typeid(Xi)));
}
// The table registered as InstancierSelonRegles does, then given its
// manager of initial rows Gestionnaire over the in-memory base.
template <class Xi, class Net, class Gestionnaire>
objectdb::TNetXi* InstancierAvecGestionnaire(TNetBaseQdr& ANetBase, const char16_t* ANomStocke,
                                             const std::vector<TRegleFormatQdr>& ARegles = {}) {
  return Equiper<Gestionnaire>(InstancierSelonRegles<Xi, Net>(ANetBase, ANomStocke, ARegles));
}

// A converter C of old rows, kept in the dictionary of ANetXi's base under
// C::kNom and made over its in-memory base: registered once, and only while
// that base is converted (a base of the current version has no dictionary).
template <class C>
void EnregistrerConvertisseur(objectdb::TNetXi* ANetXi) {
  AjouterConvertisseur(ANetXi, C::kNom, false, [ANetXi] { return core::Creer<C>(ANetXi->BaseXi()); });
}
// The converter C registered there, nullptr when none.
template <class C>
C* ConvertisseurEnregistre(objectdb::TNetXi* ANetXi) {
  core::TDictionnaireConvertisseurs* dictionnaire = ConvertisseursDe(ANetXi);
  return dictionnaire ? dynamic_cast<C*>(dictionnaire->Get(C::kNom)) : nullptr;
}
// ---- layouts of the tables common to the products ----

// A layout of a table common to the maker's products: field by field when
// it holds strings (no raw size); the single-file header, or the shared
// base's header reading (AEnteteQdr) for bases old enough to be multi-file.
template <class Row, class Stored, bool AEnteteQdr = false>
class TNetXiCommunProduitsMonoFichier : public TNetXiCommunProduitsType<Row, Stored> {
  using TBase = TNetXiCommunProduitsType<Row, Stored>;

 public:
  using TBase::TBase;
  TypeInfosArticle GetInfosArticle() const override {
    TypeInfosArticle infos = TBase::GetInfosArticle();
    if constexpr (TailleBrute<Stored>() == 0) infos.ChampsContigus = true;
    return infos;
  }
  void LireEntete(core::IFormatter* AFormatter, TRef<core::IErreur>& AErreur) override {
    if (AEnteteQdr || !this->FSerialisateur) return TNetXiQdr::LireEntete(AFormatter, AErreur);  // its refusal
    objectdb::TNetXiMonoFichier::LireEntete(AFormatter, AErreur);
  }
};

// The layouts of a message-template table (in-memory table Xi, current
// layout class Courante, initial rows' manager G), common to the products:
// they changed at the same versions, the timetabling product's before 15,
// 16 and 17, this product's before 11 and 12.
template <class Xi, class Courante, class G, class Zkt15, class Zkt16, class Zkt17, class Vlq11, class Vlq12>
struct TFormatsModelesMessages {
  static const std::vector<TRegleFormatQdr>& Regles() {
    using P = TypeProduitQuorvel;
    static const std::vector<TRegleFormatQdr> regles = {
        RegleLue<Zkt15>(P::Tzq_ZKT, &VersionAvantSurDe<4, 14, 0, 99, 0>),
        RegleLue<Zkt16>(P::Tzq_ZKT, &VersionAvantSurDe<4, 15, 0, 99, 0>),
        RegleLue<Zkt17>(P::Tzq_ZKT, &VersionAvantSurDe<4, 17>),
        RegleLue<Vlq11>(P::Tzq_VELMARE, &VersionAvantDe<11, 0, 0>),
        RegleLue<Vlq12>(P::Tzq_VELMARE, &VersionAvantSurDe<4, 11, 0, 99, 0>)};
    return regles;
  }
  // The class of the layout that a base of that product and version reads.
  static TypeClasseNetXi Classe(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {
    return ClasseSelonRegles(AProduit, AVersion, Regles(), ClasseNetXi<Courante>());
  }
  static objectdb::TNetXi* Instancier(TNetBaseQdr& ANetBase, const char16_t* ANomStocke) {
    return InstancierAvecGestionnaire<Xi, Courante, G>(ANetBase, ANomStocke, Regles());
  }
};

// ---- initial-article managers ----

class TGestionnaireArticlesInitiauxMarvix : public objectdb::TGestionnaireArticlesInitiaux {
 public:
  explicit TGestionnaireArticlesInitiauxMarvix(TBaseXi* ABaseXi) : FBaseXi(ABaseXi) {}
  TBaseXi* BaseXi() const { return FBaseXi; }
  template <class Xi>
  Xi* Table() const {
    return FBaseXi ? FBaseXi->template GetTable<Xi>() : nullptr;
  }
  template <class I>
  TRef<I> Service() const {
    return ServiceRecense<I>(FBaseXi);
  }
  // The built-in labels' texts: the translation dictionary's.
  virtual String Texte(const String& ACle) const;

 protected:
  TBaseXi* FBaseXi;  // the in-memory base, which outlives its stored tables
};

// Runs a service call or a local change of a manager: any exception gives 0.
template <class F>
Cardinal AppelProtege(F AAppel) noexcept {
  try {
    return AAppel();
  } catch (...) {
    return 0;
  }
}

// A failure of an old row's conversion into the rows it carried.
inline void AjouterErreurConversion(const char16_t* AMessage, TRef<core::IErreur>& AErreur) {
  core::AjouterAErreur(core::NouvelleErreur(AMessage), AErreur, u"Pb conversion base");
}

// The number a creation call gives: 0 when the service is missing, raises,
// or answers with an error.
template <class I, class F>
Cardinal CreerParService(const TRef<I>& AService, F AAppel) {
  if (!AService) return 0;
  return AppelProtege([&]() -> Cardinal {
    Cardinal numero = 0;
    if constexpr (std::is_void_v<decltype(AAppel(*AService, numero))>) {
      AAppel(*AService, numero);
    } else {
      TRef<core::IResultat> r = AAppel(*AService, numero);
      if (r && r->GetEstUneErreur()) return 0;
    }
    return numero;
  });
}

// Whether a change call went through: false when the service is missing,
// raises, or answers with an error.
template <class I, class F>
bool ModifierParService(const TRef<I>& AService, F AAppel) {
  return CreerParService(AService, [&](auto& s, Cardinal& ANumero) {
           ANumero = 1;
           return AAppel(s);
         }) != 0;
}

// Gives row ANumero of ATable the origin AOrigine, written back locally
// (ModifierCS); a refusal is swallowed.
template <class Xi, class O>
void ForcerOrigine(Xi* ATable, Cardinal ANumero, O AOrigine) {
  if (!ATable || ANumero == 0) return;
  AppelProtege([&]() -> Cardinal {
    const auto* lu = ATable->Lire(ANumero);
    if (!lu) return 0;
    auto article = *lu;
    article.OrigineCreation = AOrigine;
    ATable->ModifierCS(ANumero, article);
    return ANumero;
  });
}

// One built-in row of a list with an origin: by origin; else, when
// ALibelle is given, by label; else, unless AChercherSeulement, created by
// ACreer. A row found by label or created takes the origin when AForcer.
// The row's number, 0 when there is none.
template <class Xi, class O, class F>
Cardinal AssurerArticleInitial(Xi* ATable, O AOrigine, const String* ALibelle, bool AChercherSeulement, bool AForcer,
                               F ACreer) {
  if (!ATable) return 0;
  if (Cardinal n = ATable->NumeroArticleDOrigineCreationSaufUtilisateur(AOrigine)) return n;
  Cardinal n = ALibelle ? ATable->NumeroArticleDeLibelle(*ALibelle) : 0;
  if (n == 0 && !AChercherSeulement) n = ACreer();
  if (n != 0 && AForcer) ForcerOrigine(ATable, n, AOrigine);
  return n;
}

// The contracts name the row types they carry before those rows are bound
// to the tables' own: a row crosses as the contract's declared type, which
// the service implementation takes back as the table's row.
template <class C, class Row>
const C& CommeArticleContrat(const Row& AArticle) {
  return reinterpret_cast<const C&>(AArticle);
}

// A stored flag as the row's Boolean: any non-zero byte is true (a stored
// byte need not be 0 or 1, and a bool holding another value is undefined).
inline bool BooleenStocke(const bool& AStocke) {
  unsigned char c;
  std::memcpy(&c, &AStocke, 1);
  return c != 0;
}

// The built-in rows of a list with an origin, each an origin and the key of
// its label's text: by origin, else by that label (the row then takes the
// origin, also in a search), else, unless searching, created with that
// label through the list's service Contrat.
template <class O>
using TArticleInitialParTexte = std::pair<O, const char16_t*>;
template <class Xi, class Contrat, auto& Lignes>
class TGestionnaireArticlesInitiauxParTexte : public TGestionnaireArticlesInitiauxMarvix {
 public:
  using TGestionnaireArticlesInitiauxMarvix::TGestionnaireArticlesInitiauxMarvix;
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    auto* table = Table<Xi>();
    if (!table) return;
    const auto service = Service<Contrat>();
    for (const auto& [origine, cle] : Lignes) {
      const String libelle = Texte(cle);
      AssurerArticleInitial(table, origine, &libelle, AChercherSeulement, true, [&] {
        return CreerParService(service, [&](auto& s, Cardinal& c) { return s.Creer(libelle, c); });
      });
    }
  }
};

// ---- the low byte of a 4-byte stored origin ----

template <class O>
O OrigineDepuisStockee(Cardinal AStockee) {
  return static_cast<O>(static_cast<core::Byte>(AStockee & 0xFFu));
}
template <class O>
Cardinal OrigineVersStockee(O AOrigine) {
  return static_cast<Cardinal>(static_cast<core::Byte>(AOrigine));
}

// ---- a record's fields, listed once for both directions ----
// A record that has no packed form (a current layout holding a String, see
// NetXiQdrDisposition.h, or a product message or parameter block) lists its
// fields once, in a function template over a direction c that reads
// (TVersLigne) or writes (TVersStocke) each pair, in the list's order both
// ways:
//   c(n.F, x.F)                   the value as it stands; numbers and
//                                 enumerations of different types convert
//                                 by value, a stored flag reads as true for
//                                 any non-zero byte;
//   c.Booleen(n.F, x.F)           a flag byte into a Boolean;
//   c.Origine(n.F, x.F)           an enumeration as the low byte of 4;
//   c.Par(n.F, x.F, vs, vl)       a value stored in another form: vl
//                                 converts it to the row's, vs back;
//   c.Reference(t, n.I, x.N, z)   an ident of a row of table t for the
//                                 article number, zero an error when z;
//   c.Propriete(n.F, o, get, set) a property of object o, read by its getter
//                                 and written by its setter;
//   c.Groupe(o, get, set, f)      a property whose value is a record: its
//                                 fields by f(sens, record), a record of its
//                                 defaults otherwise when read, set whole.
// A table's layout goes through TLectureChamps / TEcritureChamps, which
// also reach its base: Reference<Xi>(c, n.I, x.N, z) names the table by type.
namespace deux_sens {
template <class D, class S>
void Affecter(D& ADestination, const S& ASource) {
  if constexpr (std::is_same_v<S, bool> && std::is_same_v<D, bool>)
    ADestination = BooleenStocke(ASource);
  else if constexpr (std::is_assignable_v<D&, const S&>)
    ADestination = ASource;
  else
    ADestination = static_cast<D>(ASource);
}
// The parameter type of a setter.
template <class F>
struct TArgument;
template <class C, class R, class A>
struct TArgument<R (C::*)(A)> {
  using Type = std::remove_cvref_t<A>;
};
}  // namespace deux_sens

// The row's side from the stored one.
struct TVersLigne {
  const objectdb::TXiClientServeur_* Xi = nullptr;
  TRef<core::IErreur>* Erreur = nullptr;

  template <class S, class L>
  void operator()(const S& AStocke, L& ALigne) const {
    deux_sens::Affecter(ALigne, AStocke);
  }
  void Booleen(const bool& AStocke, bool& ALigne) const { ALigne = BooleenStocke(AStocke); }
  template <class O>
  void Origine(Cardinal AStocke, O& ALigne) const {
    ALigne = OrigineDepuisStockee<O>(AStocke);
  }
  template <class S, class L, class VS, class VL>
  void Par(const S& AStocke, L& ALigne, VS, VL AVersLigne) const {
    ALigne = AVersLigne(AStocke);
  }
  void Reference(objectdb::TXiClientServeur_* ATable, Cardinal AIdent, Cardinal& ANumero, bool ANulEstErreur) const {
    ANumero = IdentEnNumeroDeserialisation(ATable, AIdent, ANulEstErreur, Xi, *Erreur);
  }
  template <class S, class O, class G, class F>
  void Propriete(const S& AStocke, O& AObjet, G, F ASetter) const {
    typename deux_sens::TArgument<F>::Type v{};
    deux_sens::Affecter(v, AStocke);
    (AObjet.*ASetter)(v);
  }
  template <class O, class G, class F, class Champs>
  void Groupe(O& AObjet, G, F ASetter, Champs&& AChamps) const {
    typename deux_sens::TArgument<F>::Type v{};
    AChamps(*this, v);
    (AObjet.*ASetter)(v);
  }
};

// The stored side from the row's.
struct TVersStocke {
  const objectdb::TXiClientServeur_* Xi = nullptr;
  TRef<core::IErreur>* Erreur = nullptr;

  template <class S, class L>
  void operator()(S& AStocke, const L& ALigne) const {
    deux_sens::Affecter(AStocke, ALigne);
  }
  void Booleen(bool& AStocke, const bool& ALigne) const { AStocke = ALigne; }
  template <class O>
  void Origine(Cardinal& AStocke, const O& ALigne) const {
    AStocke = OrigineVersStockee(ALigne);
  }
  template <class S, class L, class VS, class VL>
  void Par(S& AStocke, const L& ALigne, VS AVersStocke, VL) const {
    AStocke = AVersStocke(ALigne);
  }
  void Reference(const objectdb::TXiClientServeur_* ATable, Cardinal& AIdent, Cardinal ANumero,
                 bool ANulEstErreur) const {
    AIdent = NumeroEnIdentSerialisation(ATable, ANumero, ANulEstErreur, Xi, *Erreur);
  }
  template <class S, class O, class G, class F>
  void Propriete(S& AStocke, const O& AObjet, G AGetter, F) const {
    deux_sens::Affecter(AStocke, (AObjet.*AGetter)());
  }
  template <class O, class G, class F, class Champs>
  void Groupe(const O& AObjet, G AGetter, F, Champs&& AChamps) const {
    AChamps(*this, (AObjet.*AGetter)());
  }
};

// A direction of a table's layout, which reaches the table's base.
template <class Sens>
class TChampsTable : public Sens {
 public:
  TChampsTable(const TNetXiQdr& ANet, TRef<core::IErreur>& AErreur) : Sens{ANet.Xi(), &AErreur}, FNet(ANet) {}
  const TNetXiQdr& Net() const { return FNet; }

 private:
  const TNetXiQdr& FNet;
};
using TLectureChamps = TChampsTable<TVersLigne>;
using TEcritureChamps = TChampsTable<TVersStocke>;

template <class Xi, class Sens>
void Reference(const TChampsTable<Sens>& c, auto&& AIdent, auto&& ANumero, bool ANulEstErreur) {
  TBaseXi* base = c.Net().BaseXi();
  c.Reference(base ? base->template GetTable<Xi>() : nullptr, AIdent, ANumero, ANulEstErreur);
}
// Classe's DeserialiserArticle and SerialiserArticle (stored record Stocke,
// row Ligne) through one list of fields, the body that follows over c, n
// and x; they return the references' errors.
#define QUORVEL_NET_QDR_CHAMPS(Classe, Stocke, Ligne)                                                   \
  template <class S, class NS, class XL>                                                                \
  static void Champs##Classe(const S& c, NS& n, XL& x);                                                 \
  TRef<core::IErreur> Classe::DeserialiserArticle(const Stocke& N, Ligne& X, TypeNetCommande) {         \
    TRef<core::IErreur> erreur;                                                                         \
    Champs##Classe(TLectureChamps(*this, erreur), N, X);                                                \
    return erreur;                                                                                      \
  }                                                                                                     \
  TRef<core::IErreur> Classe::SerialiserArticle(const Ligne& X, Stocke& N, TypeNetCommande, Cardinal) { \
    TRef<core::IErreur> erreur;                                                                         \
    Champs##Classe(TEcritureChamps(*this, erreur), N, X);                                               \
    return erreur;                                                                                      \
  }                                                                                                     \
  template <class S, class NS, class XL>                                                                \
  static void Champs##Classe(const S& c, NS& n, XL& x)

// ---- initial-row manager classes ----
// A manager class Nom over Base (TGestionnaireArticlesInitiauxMarvix or a
// manager of its kind) with the steps it does: PreExistants (its built-in
// rows), Exemples (rows of an empty table), Vide (its empty row).

#define QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX(Nom, Base, ...)                                   \
  class Nom : public Base {                                                                      \
   public:                                                                                       \
    using Base::Base;                                                                            \
    BOOST_PP_SEQ_FOR_EACH(QUORVEL_ETAPE_GESTIONNAIRE_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) \
  };
#define QUORVEL_ETAPE_GESTIONNAIRE_(r, data, Etape) BOOST_PP_CAT(QUORVEL_ETAPE_GESTIONNAIRE_, Etape)
#define QUORVEL_ETAPE_GESTIONNAIRE_PreExistants void GererArticlesPreExistants(bool AChercherSeulement) override;
#define QUORVEL_ETAPE_GESTIONNAIRE_Exemples void GererArticlesExemples(Integer ANombreArticlesInitiaux) override;
#define QUORVEL_ETAPE_GESTIONNAIRE_Vide void GererArticleVide(bool AChercherSeulement) override;

// ---- fields of the same name on both sides ----
// Where the stored record and the row (or the set's value) name a field
// alike, a field list lists the name once: QUORVEL_MEMES_CHAMPS(g, a, b,
// X, Y) is g(a.X, b.X); g(a.Y, b.Y); and QUORVEL_PROPRIETES(s, r, P, Set,
// X, Y) is s.Propriete(r.X, P, &Set::X, &Set::SetX); ... for the set's
// getter X and setter SetX, both in the list's order.

#define QUORVEL_MEMES_CHAMPS(g, a, b, ...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_MEME_CHAMP_, (g, a, b), BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_MEME_CHAMP_(z, d, X) \
  BOOST_PP_TUPLE_ELEM(3, 0, d)(BOOST_PP_TUPLE_ELEM(3, 1, d).X, BOOST_PP_TUPLE_ELEM(3, 2, d).X);
#define QUORVEL_PROPRIETES(s, r, P, Classe, ...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_PROPRIETE_, (s, r, P, Classe), BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_PROPRIETE_(z, d, X)                                                                    \
  BOOST_PP_TUPLE_ELEM(4, 0, d).Propriete(BOOST_PP_TUPLE_ELEM(4, 1, d).X, BOOST_PP_TUPLE_ELEM(4, 2, d), \
                                         &BOOST_PP_TUPLE_ELEM(4, 3, d)::X,                             \
                                         &BOOST_PP_TUPLE_ELEM(4, 3, d)::BOOST_PP_CAT(Set, X));

// ---- a manager made of its steps ----
// A manager whose steps are functions, listed with its table's stored or
// registry name: its built-in rows, its examples and its empty row, each
// doing nothing when nil. Base is the manager class the steps are given
// (TGestionnaireArticlesInitiauxMarvix, or one of its kind made from the
// in-memory base alone); the list outlives the managers made from it.

template <class Base = TGestionnaireArticlesInitiauxMarvix>
struct TEtapesGestionnaire {
  const char16_t* Table;
  void (*PreExistants)(const Base&, bool) = nullptr;
  void (*Exemples)(const Base&, Integer) = nullptr;
  void (*Vide)(const Base&, bool) = nullptr;
};

template <class Base = TGestionnaireArticlesInitiauxMarvix>
class TGestionnaireParEtapes final : public Base {
 public:
  TGestionnaireParEtapes(TBaseXi* ABaseXi, const TEtapesGestionnaire<Base>& AEtapes)
      : Base(ABaseXi), FEtapes(AEtapes) {}
  void GererArticlesPreExistants(bool AChercherSeulement) override {
    if (FEtapes.PreExistants) FEtapes.PreExistants(*this, AChercherSeulement);
  }
  void GererArticlesExemples(Integer ANombreArticlesInitiaux) override {
    if (FEtapes.Exemples) FEtapes.Exemples(*this, ANombreArticlesInitiaux);
  }
  void GererArticleVide(bool AChercherSeulement) override {
    if (FEtapes.Vide) FEtapes.Vide(*this, AChercherSeulement);
  }

 private:
  const TEtapesGestionnaire<Base>& FEtapes;
};

// ---- tables registered by their layout rules ----
// Table Nom: in-memory table TXiNom of model::shared, current layout class
// TNetNom. QUORVEL_TYPES_PARTAGES(Noms...) names here the types Noms of
// model::shared; QUORVEL_TABLES_DU_MODELE(Noms...) the row TypeNom and
// table TXiNom of each. QUORVEL_INSTANCIATEURS(Noms...) declares
// InstancierNom(TNetBaseQdr&) for each; QUORVEL_INSTANCIER(Nom, stored name,
// rules...) defines it through InstancierSelonRegles and those rules,
// QUORVEL_INSTANCIER_AVEC(Nom, stored name, G, rules...) through
// InstancierAvecGestionnaire and the manager of initial rows G. A table whose
// layout class is chosen by a function: QUORVEL_TABLES_SELON(Noms...)
// declares ClasseNetNom(product, version) and InstancierNom;
// QUORVEL_TABLE_SELON(Nom, stored name, G, rules...) defines them, the class
// of the first rule that holds (the oldest layout first) else TNetNom,
// registered through InstancierSelon<TXiNom, G> (G void: no manager);
// QUORVEL_TABLE_SELON_PUIS(Nom, stored name, G, AApres, rules...) then runs
// AApres on the registered table (nullptr: nothing).

#define QUORVEL_TYPES_PARTAGES(...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_TYPE_PARTAGE_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_TYPE_PARTAGE_(r, data, Nom) using model::shared::Nom;
#define QUORVEL_TABLES_DU_MODELE(...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_TABLE_DU_MODELE_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_TABLE_DU_MODELE_(r, d, Nom)     \
  using model::shared::BOOST_PP_CAT(Type, Nom); \
  using model::shared::BOOST_PP_CAT(TXi, Nom);
#define QUORVEL_INSTANCIATEURS(...) \
  BOOST_PP_SEQ_FOR_EACH(QUORVEL_INSTANCIATEUR_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_INSTANCIATEUR_(r, d, Nom) objectdb::TNetXi* BOOST_PP_CAT(Instancier, Nom)(TNetBaseQdr & ANetBase);
#define QUORVEL_INSTANCIER(Nom, NomStocke, ...)                                            \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase) {                               \
    return InstancierSelonRegles<TXi##Nom, TNet##Nom>(ANetBase, NomStocke, {__VA_ARGS__}); \
  }
#define QUORVEL_INSTANCIER_AVEC(Nom, NomStocke, G, ...)                                            \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase) {                                       \
    return InstancierAvecGestionnaire<TXi##Nom, TNet##Nom, G>(ANetBase, NomStocke, {__VA_ARGS__}); \
  }
#define QUORVEL_TABLES_SELON(...) BOOST_PP_SEQ_FOR_EACH(QUORVEL_TABLE_SELON_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__))
#define QUORVEL_TABLE_SELON_(r, d, Nom)                                                                         \
  TypeClasseNetXi BOOST_PP_CAT(ClasseNet, Nom)(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion); \
  objectdb::TNetXi* BOOST_PP_CAT(Instancier, Nom)(TNetBaseQdr & ANetBase);
#define QUORVEL_TABLE_SELON(Nom, NomStocke, G, ...) QUORVEL_TABLE_SELON_PUIS(Nom, NomStocke, G, nullptr, __VA_ARGS__)
#define QUORVEL_TABLE_SELON_PUIS(Nom, NomStocke, G, AApres, ...)                                      \
  TypeClasseNetXi ClasseNet##Nom(TypeProduitQuorvel AProduit, const core::TypeVersion& AVersion) {    \
    static const std::vector<TRegleFormatQdr> regles = {__VA_ARGS__};                                 \
    return ClasseSelonRegles(AProduit, AVersion, regles, ClasseNetXi<TNet##Nom>());                   \
  }                                                                                                   \
  objectdb::TNetXi* Instancier##Nom(TNetBaseQdr& ANetBase) {                                          \
    return InstancierSelon<model::shared::TXi##Nom, G, AApres>(ANetBase, NomStocke, &ClasseNet##Nom); \
  }

// ---- managers told one fact of the base ----
// QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX_SELON(Nom, Base, Fait, steps...) is
// the manager class of those steps, made with one fact of the base being
// read that its instanciator tells it (an older version, say): Fait(). The
// step ApresChaque is a hook run with each built-in row found or made (0
// for none), which does nothing here.

#define QUORVEL_GESTIONNAIRE_ARTICLES_INITIAUX_SELON(Nom, Base, Fait, ...)                       \
  class Nom : public Base {                                                                      \
   public:                                                                                       \
    Nom(TBaseXi* ABaseXi, bool A##Fait) : Base(ABaseXi), F##Fait(A##Fait) {}                     \
    bool Fait() const { return F##Fait; }                                                        \
    BOOST_PP_SEQ_FOR_EACH(QUORVEL_ETAPE_GESTIONNAIRE_, ~, BOOST_PP_VARIADIC_TO_SEQ(__VA_ARGS__)) \
                                                                                                 \
   private:                                                                                      \
    bool F##Fait;                                                                                \
  };
#define QUORVEL_ETAPE_GESTIONNAIRE_ApresChaque \
  virtual void ApresArticlePreExistant(bool /*AChercherSeulement*/, Cardinal /*ANumero*/) {}

// ---- end managers told one fact of the base ----

}  // namespace formats::shared
