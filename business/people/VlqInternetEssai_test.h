#pragma once
// Rows of the web news and agenda tables for the tests, as local creations
// over the people layer's base (EssaiBasePeople_test.h).
#include "business/people/EssaiBasePeople_test.h"
#include "model/schoollife/TableVlq_InternetCategorie.h"
#include "model/schoollife/TableVlq_InternetInfosDiverses.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_InternetReponseQuest.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_InternetListeReponse.h"

namespace business::people::essai {

using model::shared::TypeGenreInternetPublic;

inline Cardinal CategorieInternet(TBaseXiVlq& ABase, const String& ANom, bool APubliee = true) {
  return Ligne(ABase.XiInternetCategorie(), [&](model::schoollife::TypeInternetCategorie& c) {
    c.Nom = decltype(c.Nom)(ANom);
    c.Publiee = APubliee;
  });
}

// A published item of the category, shown over the whole year.
template <class F>
Cardinal Actualite(TBaseXiVlq& ABase, Cardinal ACategorie, const String& ATitre, F ARemplir) {
  return Ligne(ABase.XiInternetInfosDiverses(), [&](model::schoollife::TypeInternetInfosDiverses& a) {
    a.NumeroCategorie = ACategorie;
    a.Titre = ATitre;
    a.InfoPubliee = true;
    a.DateDePublicationDebut = kPremiere;
    a.DateDePublicationFin = kDerniere;
    ARemplir(a);
  });
}
inline Cardinal Actualite(TBaseXiVlq& ABase, Cardinal ACategorie, const String& ATitre) {
  return Actualite(ABase, ACategorie, ATitre, [](model::schoollife::TypeInternetInfosDiverses&) {});
}

inline Cardinal PublicActualite(TBaseXiVlq& ABase, Cardinal AActualite, TypeGenreInternetPublic AGenre,
                                Cardinal APublic, bool ALu = false) {
  return Ligne(ABase.XiInternetRelationActualitePublic(), [&](model::schoollife::TypeInternetRelationActualitePublic& r) {
    r.NumeroInternetActualite = AActualite;
    r.GenrePublic = AGenre;
    r.NumeroPublic = APublic;
    r.ActualiteLu = ALu;
  });
}

inline Cardinal ReponseQuest(TBaseXiVlq& ABase, Cardinal AActualite, Cardinal AEleve,
                             const model::schoollife::TypeReponseEnumere& AChoix, const String& ATexte = u"") {
  return Ligne(ABase.XiInternetReponseQuest(), [&](model::schoollife::TypeInternetReponseQuest& r) {
    r.NumeroInternetInfosDiverses = AActualite;
    r.NumeroEleve = AEleve;
    r.ReponseEnumere = AChoix;
    r.TexteReponse = ATexte;
  });
}

template <class F>
Cardinal Evenement(TBaseXiVlq& ABase, const String& ATitre, F ARemplir) {
  return Ligne(ABase.XiInternetEvenement(), [&](model::shared::TypeInternetEvenement& e) {
    e.Titre = decltype(e.Titre)(ATitre);
    ARemplir(e);
  });
}

inline Cardinal PublicEvenement(TBaseXiVlq& ABase, Cardinal AEvenement, TypeGenreInternetPublic AGenre,
                                Cardinal APublic) {
  return Ligne(ABase.XiInternetRelationEvenementPublic(), [&](model::schoollife::TypeInternetRelationEvenementPublic& r) {
    r.NumeroInternetEvenement = AEvenement;
    r.GenrePublic = AGenre;
    r.NumeroPublic = APublic;
  });
}

}  // namespace business::people::essai
