#pragma once
// The makers the description lists write their rows with (ComparateursVlq.h).
#include "compare/comparers/ComparateursVlq.h"

namespace compare::descriptions {

// A compared field; AChemin when the label is not the path.
inline TChampCompare Champ(TGenreChamp AGenre, const char16_t* ALibelle, const char16_t* AChemin = nullptr) {
  TChampCompare c;
  c.FLibelle = ALibelle;
  c.FGenre = AGenre;
  c.FChemin = AChemin;
  return c;
}
inline TChampCompare Entier(const char16_t* L, const char16_t* C = nullptr) { return Champ(TGenreChamp::Entier, L, C); }
inline TChampCompare Brut16(const char16_t* L) { return Champ(TGenreChamp::Brut16, L); }
inline TChampCompare Booleen(const char16_t* L) { return Champ(TGenreChamp::Booleen, L); }
inline TChampCompare Date(const char16_t* L) { return Champ(TGenreChamp::Date, L); }
inline TChampCompare Chaine(const char16_t* L) { return Champ(TGenreChamp::Chaine, L); }
inline TChampCompare ChaineFixe(const char16_t* L) { return Champ(TGenreChamp::ChaineFixe, L); }
inline TChampCompare Semaines(const char16_t* L) { return Champ(TGenreChamp::Semaines, L); }
inline TChampCompare NomEnumeration(const char16_t* L, const char16_t* C = nullptr) {
  return Champ(TGenreChamp::NomEnumeration, L, C);
}
inline TChampCompare Login(const char16_t* L) { return Champ(TGenreChamp::Login, L); }
inline TChampCompare MotDePasse(const char16_t* L) { return Champ(TGenreChamp::MotDePasse, L); }
inline TChampCompare Enumeration(const char16_t* L, const char16_t* AMessage) {
  TChampCompare c = Champ(TGenreChamp::Enumeration, L);
  c.FMessageFixe = AMessage;
  return c;
}
inline TChampCompare Propre(const char16_t* AChemin, TComparaisonPropre AFonction) {
  TChampCompare c = Champ(TGenreChamp::Propre, AChemin);
  c.FPropre = AFonction;
  return c;
}
inline TChampCompare Ordinal(const char16_t* L) { return Champ(TGenreChamp::Ordinal, L); }
// Sub-errors written by the member's function, which may ask other comparers.
inline TChampCompare PropreErreurs(const char16_t* AChemin, TComparaisonErreurs AFonction) {
  TChampCompare c = Champ(TGenreChamp::Propre, AChemin);
  c.FPropreErreurs = AFonction;
  return c;
}
// The formatted-messages shape: AFormat filled with the source value, then the destination's.
inline TChampCompare Formate(const char16_t* AFormat, TChampCompare AChamp) {
  AChamp.FFormat = AFormat;
  return AChamp;
}
// One fixed message in place of the values (week sets).
inline TChampCompare AvecMessage(const char16_t* AMessage, TChampCompare AChamp) {
  AChamp.FMessageFixe = AMessage;
  return AChamp;
}
// A reference read on each side in the table that side's row designates.
inline TChampCompare TableParLigne(TChampCompare AChamp) {
  AChamp.FTableParLigne = true;
  return AChamp;
}
inline TChampCompare Tableau(TChampCompare AChamp) {
  AChamp.FTableau = true;
  return AChamp;
}
inline TChampCompare Si(TConditionChamp ACondition, TChampCompare AChamp) {
  AChamp.FCondition = ACondition;
  return AChamp;
}
// A reference in the table its row declares for it; AChemin when the label is not the path.
inline TChampCompare Reference(const char16_t* L, const char16_t* C = nullptr) {
  return Champ(TGenreChamp::Reference, L, C);
}
// A reference in a given table.
template <class X>
TChampCompare ReferenceA(const char16_t* L, const char16_t* C = nullptr) {
  TChampCompare c = Champ(TGenreChamp::Reference, L, C);
  c.FTable.FClasse = &typeid(X);
  return c;
}
// A reference in the table the source row's genre designates, its message
// followed by the destination row's referenced description.
inline TChampCompare ReferenceDuGenre(const char16_t* L, TChoixTable AChoix, bool AAvecInfos) {
  TChampCompare c = Champ(TGenreChamp::Reference, L);
  c.FTable.FChoix = AChoix;
  c.FAvecInfos = AAvecInfos;
  return c;
}

template <class X>
TTraduction Par(const char16_t* AChemin, bool ANulleOK = false) {
  TTraduction t;
  t.FChemin = AChemin;
  t.FTable.FClasse = &typeid(X);
  t.FNulleOK = ANulleOK;
  return t;
}
// 0 stays 0 without asking.
template <class X>
TTraduction ParSaufZero(const char16_t* AChemin) {
  TTraduction t = Par<X>(AChemin);
  t.FZeroGarde = true;
  return t;
}
inline TTraduction ParGenre(const char16_t* AChemin, TChoixTable AChoix, bool ANulleOK) {
  TTraduction t;
  t.FChemin = AChemin;
  t.FTable.FChoix = AChoix;
  t.FNulleOK = ANulleOK;
  return t;
}

template <class X, auto AIndex>
objectdb::TIndexComparaison_* Index(objectdb::TXiClientServeur_& ATable) {
  return (static_cast<X&>(ATable).*AIndex)();
}

inline TPartieInfos Partie(TGenrePartie AGenre, const char16_t* APrefixe, const char16_t* AChemin) {
  TPartieInfos p;
  p.FPrefixe = APrefixe;
  p.FChemin = AChemin;
  p.FGenre = AGenre;
  return p;
}
inline TPartieInfos Texte(const char16_t* P, const char16_t* C) { return Partie(TGenrePartie::Texte, P, C); }
inline TPartieInfos Nombre(const char16_t* P, const char16_t* C) { return Partie(TGenrePartie::Nombre, P, C); }
inline TPartieInfos DateCourte(const char16_t* P, const char16_t* C) { return Partie(TGenrePartie::DateCourte, P, C); }
// The referenced row's description, in the table its row declares.
inline TPartieInfos InfosDe(const char16_t* P, const char16_t* C) { return Partie(TGenrePartie::Reference, P, C); }
template <class X>
TPartieInfos InfosDeTable(const char16_t* P, const char16_t* C) {
  TPartieInfos p = InfosDe(P, C);
  p.FTable.FClasse = &typeid(X);
  return p;
}

// A member's row: its comparer's name and its table class.
inline TDescriptionComparateurVlq Membre(const char16_t* ANom, const std::type_info& AClasse) {
  TDescriptionComparateurVlq d;
  d.FNom = ANom;
  d.FClasse = &AClasse;
  return d;
}

template <class T>
const T& Ligne(const void* ALigne) {
  return *static_cast<const T*>(ALigne);
}

}  // namespace compare::descriptions
