#pragma once
// Typed XML: the one vocabulary of every answer sent to the browser's
// scripts and of every parameter block they send. A category is an element
// without "T" carrying some of "G" (genre), "N" (number: a row's persistent
// Ident), "P" (position), "L" (label), "A" ("false" when inactive), written
// in that order; a variable is an element with "T" (a TypeHttpVariable code)
// and one text child in the text form of that type (_THttpChaine).
//
// Reader convention: a reader takes a node and a name (empty: the node
// itself, else its first child element of that name), answers TRUE ON
// FAILURE and gives its value through its first argument. Failure means the
// named child is missing; a missing attribute gives 0 or "" and is no
// failure. Finders answer a null node. Nothing here raises for a missing
// node or attribute.
//
// A text that XML cannot carry (control characters other than tab, LF and
// CR, unpaired surrogates, U+FFFE, U+FFFF) is refused: such a label is
// written as an empty "L", such a value as an empty text, so no malformed
// answer leaves.
//
// Entity forms (CreerNoeud, GetNoeudParNumero, GetNumeroNoeud, ...) take
// an article number of a table and write its Ident; they go through a
// TLiaisonXml. TXmlDonneesProduit's own is the binding without table, where
// numbers pass unchanged. TXmlDonneesEntite<D> gives the same operations
// over the binding D::Liaison(). Main thread only.
#include <exception>
#include <utility>
#include <vector>

#include "core/Domaine.h"
#include "core/Tableaux.h"
#include "core/Types.h"
#include "webserver/HttpChaine.h"
#include "webserver/TypeHttpVariable.h"
#include "webserver/XmlDonnees.h"

namespace web::protocol {

using webserver::TNoeudXml;
using webserver::TypeHttpVariable;

// The state the browser marks on an element it sends back ("E").
enum class GenreXmlEtat { XmlEtat_Aucun, XmlEtat_Creation, XmlEtat_Modification, XmlEtat_Suppression, XmlEtat_FilsModification };

// The label given to CreerNoeud to ask for the row's own label.
inline constexpr core::StringView kLibelleCourant = u"LibelleCourant";
// The position given to CreerNoeud to ask for the row's rank in its table's order.
inline constexpr core::Integer kPositionTable = -2;

// What a binding knows of the rows it stands for.
class TLiaisonXml {
 public:
  virtual ~TLiaisonXml() = default;
  // The Ident of an article number; 0 when it designates no row.
  virtual core::Cardinal NumeroEnIdent(core::Cardinal ANumero) const { return ANumero; }
  // The article number of an Ident; 0 when no row has it.
  virtual core::Cardinal IdentEnNumero(core::Cardinal AIdent) const { return AIdent; }
  virtual core::String GetLibelleTable(core::Cardinal /*ANumero*/) const { return {}; }
  virtual core::Integer GetPositionTable(core::Cardinal /*ANumero*/) const { return 0; }
};

// True when XML can carry the text as it stands.
bool TexteAdmisEnXml(core::StringView ATexte);
// LF, CR and CR LF each become CR LF.
core::String NormaliserSautsDeLigne(core::StringView ATexte);

class TXmlDonneesProduit {
 public:
  static const TLiaisonXml& Liaison();

  // ---- categories
  // Writes "G", "N", "P" only when 0 or more, "L" when not empty, "A" when inactive.
  static TNoeudXml CreerCategorie(TNoeudXml APere, core::StringView ANom, core::Integer AGenre, core::Int64 ANumero,
                                  core::StringView ALibelle = u"", core::Integer APosition = -1, bool AActif = true);
  // The entity form: ANumero is an article number, written as its Ident;
  // ALibelle kLibelleCourant takes the row's label, APosition kPositionTable
  // its position. Without AAvecDoublon, an existing child of that name and
  // Ident is answered and nothing changes.
  static TNoeudXml CreerNoeud(const TLiaisonXml& ALiaison, TNoeudXml APere, core::StringView ANom,
                              core::Cardinal ANumero, core::Integer AGenre = -1,
                              core::StringView ALibelle = kLibelleCourant, core::Integer APosition = -1,
                              bool AActif = true, bool AAvecDoublon = true);
  static TNoeudXml CreerNoeud(TNoeudXml APere, core::StringView ANom, core::Cardinal ANumero,
                              core::Integer AGenre = -1, core::StringView ALibelle = kLibelleCourant,
                              core::Integer APosition = -1, bool AActif = true, bool AAvecDoublon = true) {
    return CreerNoeud(Liaison(), APere, ANom, ANumero, AGenre, ALibelle, APosition, AActif, AAvecDoublon);
  }

  // ---- variables: each appends one element under APere and answers it
  static TNoeudXml CreerVariable(TNoeudXml APere, core::StringView ANom, TypeHttpVariable AType, core::StringView AValeur);
  static TNoeudXml CreerBoolean(TNoeudXml APere, core::StringView ANom, bool AValeur);
  static TNoeudXml CreerString(TNoeudXml APere, core::StringView ANom, core::StringView AValeur);
  static TNoeudXml CreerUrl(TNoeudXml APere, core::StringView ANom, core::StringView ALibelle, core::StringView AUrl);
  static TNoeudXml CreerCardinal(TNoeudXml APere, core::StringView ANom, core::Cardinal AValeur);
  static TNoeudXml CreerColor(TNoeudXml APere, core::StringView ANom, webserver::TColor AValeur);
  static TNoeudXml CreerDomaine(TNoeudXml APere, core::StringView ANom, const core::TypeDomaine& AValeur);
  static TNoeudXml CreerEnsemble(TNoeudXml APere, core::StringView ANom, const webserver::TypeEnsemble& AValeur,
                                 core::Integer ANombre);
  // No date (0 or less): creates nothing and answers APere.
  static TNoeudXml CreerDateTime(TNoeudXml APere, core::StringView ANom, core::TDateTime AValeur, bool AAvecHeure);
  static TNoeudXml CreerTraduction(TNoeudXml APere, core::StringView ANom, const core::String& ACle);
  static TNoeudXml CreerChampsDeBits(TNoeudXml APere, core::StringView ANom, const std::vector<bool>& AValeur);
  static TNoeudXml CreerDouble(TNoeudXml APere, core::StringView ANom, double AValeur);

  // ---- finders: null when absent
  static TNoeudXml GetCategorie(TNoeudXml ANoeud, core::StringView ANom);
  static TNoeudXml GetVariable(TNoeudXml ANoeud, core::StringView ANom) { return GetCategorie(ANoeud, ANom); }
  static TNoeudXml GetCategorieParGenre(TNoeudXml ANoeud, core::StringView ANom, core::Integer AGenre);
  static TNoeudXml GetCategorieParNumero(TNoeudXml ANoeud, core::StringView ANom, core::Cardinal ANumero);
  static TNoeudXml GetCategorieParLibelle(TNoeudXml ANoeud, core::StringView ANom, core::StringView ALibelle);
  // ANumero is an article number, looked for as its Ident.
  static TNoeudXml GetNoeudParNumero(const TLiaisonXml& ALiaison, TNoeudXml ANoeud, core::StringView ANom,
                                     core::Cardinal ANumero);
  static TNoeudXml GetNoeudParNumero(TNoeudXml ANoeud, core::StringView ANom, core::Cardinal ANumero) {
    return GetNoeudParNumero(Liaison(), ANoeud, ANom, ANumero);
  }
  // A plain Boolean: true when the node exists.
  static bool ExisteNumero(const TLiaisonXml& ALiaison, TNoeudXml ANoeud, core::StringView ANom, core::Cardinal ANumero) {
    return !GetNoeudParNumero(ALiaison, ANoeud, ANom, ANumero).EstNul();
  }

  // ---- attribute readers (true on failure)
  static bool GetGenre(core::Integer& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetNumero(core::Cardinal& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetPosition(core::Integer& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetIndice(core::Integer& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetType(TypeHttpVariable& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  // 1 to 3 give that state; anything else, or no "E", XmlEtat_Aucun.
  static bool GetEtat(GenreXmlEtat& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  // "L" with every LF as CR LF; a missing node gives "" and no failure.
  static bool GetLibelle(core::String& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  // The article number of the row whose Ident is in "N"; 0 when none.
  static bool GetNumeroNoeud(const TLiaisonXml& ALiaison, core::Cardinal& ANumero, TNoeudXml ANoeud,
                             core::StringView ANom = u"");
  static bool GetNumeroNoeud(core::Cardinal& ANumero, TNoeudXml ANoeud, core::StringView ANom = u"") {
    return GetNumeroNoeud(Liaison(), ANumero, ANoeud, ANom);
  }
  // The non-zero "N" of the children named ANom (every child for an empty name), in document order.
  static std::vector<core::Cardinal> GetListeIdents(TNoeudXml ANoeud, core::StringView ANom);
  // Appends the article numbers of those Idents that designate a row.
  static bool GetListeNumeroNoeud(const TLiaisonXml& ALiaison, core::TArrayOfNumero& AListe, TNoeudXml ANoeud,
                                  core::StringView ANom);

  // ---- value readers (true on failure): a variable of another type, or a category, gives the empty value
  static bool GetValeur(core::String& AValeur, TypeHttpVariable AType, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetBoolean(bool& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetCardinal(core::Cardinal& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetString(core::String& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetDateTime(core::TDateTime& AValeur, TNoeudXml ANoeud, core::StringView ANom, bool AAvecHeure);
  // These two leave the value unchanged when the node is missing.
  static bool GetDomaine(core::TypeDomaine& AValeur, TNoeudXml ANoeud, core::StringView ANom = u"");
  static bool GetEnsemble(webserver::TypeEnsemble& AValeur, TNoeudXml ANoeud, core::StringView ANom,
                          core::Integer ANombre);
  // GetValeur then AConvertir of the text; any exception of either is a
  // failure, and AValeur is set only on success.
  template <class T, class F>
  static bool LireValeur(T& AValeur, TypeHttpVariable AType, TNoeudXml ANoeud, core::StringView ANom,
                         F&& AConvertir) {
    try {
      core::String texte;
      if (GetValeur(texte, AType, ANoeud, ANom)) return true;
      AValeur = AConvertir(texte);
      return false;
    } catch (const std::exception&) {
      return true;
    }
  }

  // ---- changes (true on failure)
  static bool SetNumero(core::Cardinal ANumero, TNoeudXml ANoeud, core::StringView ANom = u"");
  // Fails, changing nothing, when the node is missing or of another type.
  static bool SetVariable(TNoeudXml ANoeud, core::StringView ANom, TypeHttpVariable AType, core::StringView AValeur);
  static bool SetString(TNoeudXml ANoeud, core::StringView ANom, core::StringView AValeur) {
    return SetVariable(ANoeud, ANom, TypeHttpVariable::TypeHttpString, AValeur);
  }

  // ---- renumbering (the table is TTableRenumerotation's)
  static void AjouterNumero(core::Cardinal AAncien, core::Cardinal ANouveau);
  // The pair ("N" of ANoeud, Ident of article ANumero); fails as GetNumero.
  static bool AjouterNumeroNoeud(const TLiaisonXml& ALiaison, TNoeudXml ANoeud, core::Cardinal ANumero);
  // Every descendant element's "N" that equals an old number takes its new
  // one (the last pair wins); AFermer frees the table. Answers false.
  static bool ActualiserNumeros(TNoeudXml ANoeud, bool AFermer);
};

// The renumbering table: pairs (old number, new number) that a request
// reader gathers while it creates rows, then writes into the answer.
// Process-wide, main thread only; absent until the first addition, and
// again after a reset of the process context.
class TTableRenumerotation {
 public:
  static TTableRenumerotation& Instance();
  // Frees the table (tests, and ActualiserNumeros when asked to close).
  void Reinitialiser();
  bool EstAllouee() const { return FAllouee; }
  void Ajouter(core::Cardinal AAncien, core::Cardinal ANouveau);
  const std::vector<std::pair<core::Cardinal, core::Cardinal>>& Paires() const { return FPaires; }

 private:
  bool FAllouee = false;
  std::vector<std::pair<core::Cardinal, core::Cardinal>> FPaires;
};

// The operations of TXmlDonneesProduit over one binding: D::Liaison() gives it.
template <class D>
class TXmlDonneesEntite : public TXmlDonneesProduit {
 public:
  using Base = TXmlDonneesProduit;
  static TNoeudXml CreerNoeud(TNoeudXml APere, core::StringView ANom, core::Cardinal ANumero,
                              core::Integer AGenre = -1, core::StringView ALibelle = kLibelleCourant,
                              core::Integer APosition = -1, bool AActif = true, bool AAvecDoublon = true) {
    return Base::CreerNoeud(D::Liaison(), APere, ANom, ANumero, AGenre, ALibelle, APosition, AActif, AAvecDoublon);
  }
  static TNoeudXml GetNoeudParNumero(TNoeudXml ANoeud, core::StringView ANom, core::Cardinal ANumero) {
    return Base::GetNoeudParNumero(D::Liaison(), ANoeud, ANom, ANumero);
  }
  static bool ExisteNumero(TNoeudXml ANoeud, core::StringView ANom, core::Cardinal ANumero) {
    return Base::ExisteNumero(D::Liaison(), ANoeud, ANom, ANumero);
  }
  static bool GetNumeroNoeud(core::Cardinal& ANumero, TNoeudXml ANoeud, core::StringView ANom = u"") {
    return Base::GetNumeroNoeud(D::Liaison(), ANumero, ANoeud, ANom);
  }
  static bool GetListeNumeroNoeud(core::TArrayOfNumero& AListe, TNoeudXml ANoeud, core::StringView ANom) {
    return Base::GetListeNumeroNoeud(D::Liaison(), AListe, ANoeud, ANom);
  }
  static bool AjouterNumeroNoeud(TNoeudXml ANoeud, core::Cardinal ANumero) {
    return Base::AjouterNumeroNoeud(D::Liaison(), ANoeud, ANumero);
  }
  static core::String GetLibelleTable(core::Cardinal ANumero) { return D::Liaison().GetLibelleTable(ANumero); }
  static core::Integer GetPositionTable(core::Cardinal ANumero) { return D::Liaison().GetPositionTable(ANumero); }
};

}  // namespace web::protocol
