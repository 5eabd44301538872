#pragma once
// Categories for the tables that have no binding class of their own
// (lessons, homework, assignments...). Each creator takes (APere, ANom,
// AGenre, ANumero, ALibelle, APosition): ANom "NomParDefaut" is the table's
// default name, ANumero -2 the table's current row, ALibelle
// "LibelleCourant" the row's label; a negative number writes no "N",
// another the row's Ident (0 for no row). Only CreerSousMatiere turns the
// position -2 into the rank by label; the others pass it on (negative: no
// "P"). The element is always active. The creators leave every cursor as
// they found it.
//
// The readers give the article number of the row whose Ident is in "N" of
// the named node (0 when none) and answer the failure flag of GetNumero
// (true: the named node is missing). GetNumeroCours leaves the lessons
// table's cursor on the lesson it found, for the caller to read. Like the
// entity bindings, all of them work on the served base (BaseServie).
#include "web/protocol/XmlDonneesProduit.h"

namespace web::pages {

using core::Cardinal;
using core::Integer;
using core::String;
using core::StringView;
using web::protocol::TNoeudXml;

inline constexpr StringView kNomParDefaut = u"NomParDefaut";
// The number given to a creator or reader to designate the table's current row.
inline constexpr Integer kNumeroCourant = -2;

enum class TypeTableTemp {
  Cours, SousMatiere, Zone, Nature, JourFerie, CahierDeTextes, TravailAFaire, CategorieCahierDeTextes,
  ModeleTravailAFaire, AbsenceProfesseur, Devoir, SurMatiere, Eleve
};

// The binding of one of those tables: Idents read by positioning the
// table's cursor, which is then put back.
const web::protocol::TLiaisonXml& LiaisonXmlTemp(TypeTableTemp ATable);
const char16_t* NomParDefautTemp(TypeTableTemp ATable);

class TXmlDonneesProduitTemp : public web::protocol::TXmlDonneesProduit {
 public:
  // The generic creator behind the twelve (not for Eleve).
  static TNoeudXml Creer(TypeTableTemp ATable, TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                         StringView ALibelle, Integer APosition);

  static TNoeudXml CreerCours(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                              StringView ALibelle, Integer APosition);
  static TNoeudXml CreerSousMatiere(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                    StringView ALibelle, Integer APosition);
  static TNoeudXml CreerZone(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                             StringView ALibelle, Integer APosition);
  static TNoeudXml CreerNature(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                               StringView ALibelle, Integer APosition);
  static TNoeudXml CreerJourFerie(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                  StringView ALibelle, Integer APosition);
  static TNoeudXml CreerCahierDeTextes(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                       StringView ALibelle, Integer APosition);
  static TNoeudXml CreerTravailAFaire(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                      StringView ALibelle, Integer APosition);
  static TNoeudXml CreerCategorieCahierDeTextes(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                                StringView ALibelle, Integer APosition);
  // AGenre -2 would be the current row's homework genre, which the table
  // does not hold yet: it writes no "G".
  static TNoeudXml CreerModeleTravailAFaire(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                            StringView ALibelle, Integer APosition);
  static TNoeudXml CreerAbsenceProfesseur(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                          StringView ALibelle, Integer APosition);
  static TNoeudXml CreerDevoir(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                               StringView ALibelle, Integer APosition);
  static TNoeudXml CreerSurMatiere(TNoeudXml APere, StringView ANom, Integer AGenre, Integer ANumero,
                                   StringView ALibelle, Integer APosition);

  // The generic reader behind the twelve.
  static bool GetNumeroTemp(TypeTableTemp ATable, Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);

  static bool GetNumeroCours(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroDevoir(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroSousMatiere(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroZone(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroNature(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroJourFerie(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroCahierDeTextes(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroEleve(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroTravailAFaire(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroCategorieCahierDeTexte(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroModeleTravailAFaire(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);
  static bool GetNumeroAbsenceProfesseur(Cardinal& ANumero, TNoeudXml ANoeud, StringView ANom);

  // The child ANom ("NomParDefaut": "Devoir") whose "N" is the assignment's
  // Ident; null for a negative number or one that designates no row.
  static TNoeudXml GetDevoirParNumero(TNoeudXml ANoeud, StringView ANom, Integer ANumero);

  // The pair ("N" of ANoeud, Ident of the row; -2: the current row) in the
  // renumbering table; true when "N" cannot be read.
  static bool AjouterNumeroCategorieCahierDeTexte(TNoeudXml ANoeud, Integer ANumero);
  static bool AjouterNumeroModeleTravailAFaire(TNoeudXml ANoeud, Integer ANumero);
};

}  // namespace web::pages
