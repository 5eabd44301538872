// The comparers of school life, homework, publication and relation tables
// on two small product bases numbered apart.
#include <gtest/gtest.h>

#include "compare/comparers/ComparateursVlq.h"
#include "compare/comparers/RegistreVlqEssai_test.h"
#include "model/assessment/TableVlq_Cours.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationEleveResponsable.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/schoollife/TableVlq_AbsenceEleve.h"
#include "model/schoollife/TableVlq_AbsenceInternat.h"
#include "model/schoollife/TableVlq_AbsenceRepas.h"
#include "model/schoollife/TableVlq_CahierDeTexte.h"
#include "model/schoollife/TableVlq_Communication.h"
#include "model/schoollife/TableVlq_DocumentJoint.h"
#include "model/schoollife/TableVlq_Dossier.h"
#include "model/schoollife/TableVlq_ElementDossier.h"
#include "model/schoollife/TableVlq_InternetRelationActualitePublic.h"
#include "model/schoollife/TableVlq_InternetRelationEvenementPublic.h"
#include "model/schoollife/TableVlq_RelationDocumentJointTAF.h"
#include "model/schoollife/TableVlq_Sanction.h"
#include "model/schoollife/TableVlq_TravailAFaire.h"
#include "model/shared/TableQdr_InternetEvenement.h"
#include "model/shared/TableQdr_LettreEnvoyee.h"
#include "model/shared/TableQdr_ObjetDossier.h"
#include "platform/Texte.h"

namespace compare::comparateursviescolaire_test {

namespace as = model::assessment;
namespace sh = model::shared;
namespace sl = model::schoollife;
using essai::Arbre;
using essai::Partenaire;
using essai::TFabrique;

String Dec(Cardinal AValeur) { return platform::U16(std::to_string(AValeur)); }

class ComparateursVieScolaire : public essai::TEssaiBasesVlq {
 protected:
  // A file subject in each base: source, destination.
  std::pair<Cardinal, Cardinal> ObjetsDossier() {
    auto objet = [](TFabrique& F) {
      return F.Ligne<sh::TXiObjetDossier>([](sh::TypeObjetDossier& o) { o.Libelle = u"Bagarre"; });
    };
    return {objet(S), objet(D)};
  }
  Cardinal Absence(TFabrique& F, Cardinal AEleve, Cardinal APlace) {
    return F.Ligne<sl::TXiAbsenceEleve>([&](sl::TypeAbsenceEleve& a) {
      a.NumeroEleve = AEleve;
      a.PlaceDebut = APlace;
      a.PlaceFin = APlace + 1;
    });
  }
  Cardinal Dossier(TFabrique& F, Cardinal AEleve, Cardinal AObjet, double ADate) {
    return F.Ligne<sl::TXiDossier>([&](sl::TypeDossier& d) {
      d.NumeroEleve = AEleve;
      d.NumeroObjetDossier = AObjet;
      d.DateDossier = ADate;
    });
  }
  Cardinal Element(TFabrique& F, Cardinal ADossier, sl::TypeGenreElementDossier AGenre, Cardinal AElement) {
    return F.Ligne<sl::TXiElementDossier>([&](sl::TypeElementDossier& e) {
      e.NumeroDossier = ADossier;
      e.GenreElement = AGenre;
      e.NumeroElement = AElement;
    });
  }
};

// ---------------------------------------------------------------------------
// Searches

TEST_F(ComparateursVieScolaire, ALetterIsFoundOnlyForAKindWithAComparer) {
  using G = sh::TypeGenreIndividuMessage;
  D.Professeur(u"Autre", u"X");
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  auto lettre = [](TFabrique& F, G AGenre, Cardinal ADestinataire) {
    return F.Ligne<sh::TXiLettreEnvoyeeQDR>([&](sh::TypeLettreEnvoyee& l) {
      l._GenreDestinataire = static_cast<core::Integer>(AGenre);
      l.NumeroDestinataire = ADestinataire;
    });
  };
  const Cardinal dest = lettre(D, G::GIM_Professeur, profDest);
  EXPECT_EQ(Partenaire(I(typeid(sh::TXiLettreEnvoyeeQDR)), lettre(S, G::GIM_Professeur, prof)), dest);
  // The same numbers under another kind: the recipient is not the teacher.
  lettre(D, G::GIM_Eleve, profDest);
  struct TCas {
    G FGenre;
    const char* FQuoi;
  };
  for (const TCas& c : {TCas{G::GIM_PresidentConseil, "council president"}, TCas{G::GIM_RespEntreprise, "company head"},
                        TCas{G::GIM_MaitreDeStage, "internship master: no comparer"},
                        TCas{G::GIM_Eleve, "a student that is no counterpart"}}) {
    lettre(D, c.FGenre, prof);
    lettre(D, c.FGenre, profDest);
    Cardinal d = 0;
    EXPECT_FALSE(I(typeid(sh::TXiLettreEnvoyeeQDR))->RechercheDepuisNumero(lettre(S, c.FGenre, prof), d, true))
        << c.FQuoi;
  }
}

TEST_F(ComparateursVieScolaire, TwoSanctionsOfOneDayAtDifferentTimesAreDifferentKeys) {
  const auto [eleve, eleveDest] = Eleves();
  const auto [objet, objetDest] = ObjetsDossier();
  auto sanction = [&](TFabrique& F, Cardinal e, Cardinal o, double quand, float duree) {
    return F.Ligne<sl::TXiSanction>([&](sl::TypeSanction& s) {
      s.NumeroEleve = e;
      s.NumeroObjetDossier = o;
      s.DateDemande = quand;
      s.Duree = duree;
    });
  };
  const Cardinal matin = sanction(D, eleveDest, objetDest, 45000.375, 1);
  const Cardinal soir = sanction(D, eleveDest, objetDest, 45000.75, 2);
  const Cardinal src = sanction(S, eleve, objet, 45000.75, 2.5f);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiSanction)), src), soir);
  EXPECT_NE(soir, matin);
  const TRef<IErreur> e = Comparer(typeid(sl::TXiSanction), src, soir);
  EXPECT_EQ(Arbre(e), u"Différence repérée sur l'article d'Ident = " + Dec(S.Ident<sl::TXiSanction>(src)) +
                          u"\n  Article1.NumeroEleve(Ident) = 1 et Article2.NumeroEleve(Ident) = 2"
                          u"\n  Article1.Duree = 2.5 et Article2.Duree = 2\n");
}

TEST_F(ComparateursVieScolaire, AFileElementPairsWithTheElementOfThePartnerRow) {
  using G = sl::TypeGenreElementDossier;
  const auto [eleve, eleveDest] = Eleves();
  const auto [objet, objetDest] = ObjetsDossier();
  const Cardinal dossier = Dossier(S, eleve, objet, 45000), dossierDest = Dossier(D, eleveDest, objetDest, 45000);
  // The destination's absence of the source absence's number stands for another one.
  Absence(S, eleve, 1);
  const Cardinal absence = Absence(S, eleve, 7);
  Absence(D, eleveDest, 2);
  const Cardinal leurre = Absence(D, eleveDest, 3), absenceDest = Absence(D, eleveDest, 7);
  ASSERT_EQ(leurre, absence);
  Element(D, dossierDest, G::GE_Absence, leurre);
  const Cardinal dest = Element(D, dossierDest, G::GE_Absence, absenceDest);
  const Cardinal src = Element(S, dossier, G::GE_Absence, absence);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiElementDossier)), src), dest);
  // The element's Ident is read in the absences (the elements' table holds no row of those numbers).
  const String titre = u"Différence repérée sur l'article d'Ident = " + Dec(S.Ident<sl::TXiElementDossier>(src));
  EXPECT_EQ(Arbre(Comparer(typeid(sl::TXiElementDossier), src, dest)),
            titre + u"\n  Article1.NumeroElement(Ident) = " + Dec(S.Ident<sl::TXiAbsenceEleve>(absence)) +
                u" et Article2.NumeroElement(Ident) = " + Dec(D.Ident<sl::TXiAbsenceEleve>(absenceDest)) + u"\n");
  // The same absence tied to another file of the destination is another element.
  const Cardinal autreDossier = Dossier(S, eleve, objet, 45001);
  Dossier(D, eleveDest, objetDest, 45001);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiElementDossier)), Element(S, autreDossier, G::GE_Absence, absence)), 0u);
}

TEST_F(ComparateursVieScolaire, AClassMembershipNeedsItsClassStudentAndEndDate) {
  const auto [eleve, eleveDest] = Eleves();
  D.Classe(u"5B");
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6A");
  auto membre = [](TFabrique& F, Cardinal c, Cardinal e, double debut, double fin) {
    return F.Ligne<as::TXiRelationClasseEleve>([&](as::TypeRelationClasseEleve& r) {
      r.NumeroClasse = c;
      r.NumeroEleve = e;
      r.DateDebut = debut;
      r.DateFin = fin;
    });
  };
  const Cardinal dest = membre(D, classeDest, eleveDest, 45000, 45300);
  const Cardinal src = membre(S, classe, eleve, 45010, 45300);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiRelationClasseEleve)), src), dest);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiRelationClasseEleve)), membre(S, classe, eleve, 45010, 45200)), 0u);
  const TRef<IErreur> e = Comparer(typeid(as::TXiRelationClasseEleve), src, dest);
  ASSERT_TRUE(e);
  ASSERT_EQ(e->NombreFils(), 3) << platform::U8(Arbre(e));  // class and student Idents are numbered apart
  EXPECT_EQ(e->Fils()[2]->GetMessage().rfind(u"Article1.DateDebut = ", 0), 0u);
}

TEST_F(ComparateursVieScolaire, APeriodZeroIsKeptAndAHomeworkZeroIsNeverFound) {
  D.Professeur(u"Autre", u"X");
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  const Cardinal maths = S.Matiere(u"Maths"), mathsDest = D.Matiere(u"Maths");
  const Cardinal classe = S.Classe(u"6A"), classeDest = D.Classe(u"6A");
  const Cardinal service = S.Service(prof, maths, true, classe, 0);
  const Cardinal serviceDest = D.Service(profDest, mathsDest, true, classeDest, 0);
  const Cardinal periodeDest = D.Ligne<as::TXiPeriodeNotation>([](as::TypePeriodeNotation& p) { p.Libelle = u"T1"; });
  auto relation = [](TFabrique& F, Cardinal s, Cardinal p) {
    return F.Ligne<as::TXiRelationPeriodeNotationService>([&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = s;
      r.NumeroPeriodeNotation = p;
    });
  };
  relation(D, serviceDest, periodeDest);
  const Cardinal dest = relation(D, serviceDest, 0);
  EXPECT_EQ(Partenaire(I(typeid(as::TXiRelationPeriodeNotationService)), relation(S, service, 0)), dest);
  // The diary entry's own attachment row (homework 0).
  const Cardinal cours = S.Ligne<as::TXiCours>([&](as::TypeCours& c) {
    c.NumeroMatiere = maths;
    c.NumeroClasse = classe;
  });
  const Cardinal coursDest = D.Ligne<as::TXiCours>([&](as::TypeCours& c) {
    c.NumeroMatiere = mathsDest;
    c.NumeroClasse = classeDest;
  });
  auto cahier = [](TFabrique& F, Cardinal c) {
    return F.Ligne<sl::TXiCahierDeTexte>([&](sl::TypeCahierDeTexte& x) { x.NumeroCours = c; });
  };
  auto document = [](TFabrique& F, Cardinal p) {
    return F.Ligne<sl::TXiDocumentJoint>([&](sl::TypeDocumentJoint& x) {
      x.NumeroProfesseur = p;
      x.LienExterne.LibellePublie = u"Exercices";
    });
  };
  auto piece = [](TFabrique& F, Cardinal doc, Cardinal c, Cardinal taf) {
    return F.Ligne<sl::TXiRelationDocumentJointTAF>([&](sl::TypeRelationDocumentJointTAF& r) {
      r.NumeroDocumentJoint = doc;
      r.NumeroCahierDeTexte = c;
      r.NumeroTravailAFaire = taf;
    });
  };
  const Cardinal c = cahier(S, cours), cDest = cahier(D, coursDest);
  const Cardinal doc = document(S, prof), docDest = document(D, profDest);
  ASSERT_EQ(Partenaire(I(typeid(sl::TXiCahierDeTexte)), c), cDest);
  ASSERT_EQ(Partenaire(I(typeid(sl::TXiDocumentJoint)), doc), docDest);
  piece(D, docDest, cDest, 0);
  Cardinal d = 0;
  EXPECT_FALSE(I(typeid(sl::TXiRelationDocumentJointTAF))->RechercheDepuisNumero(piece(S, doc, c, 0), d, true));
  auto travail = [](TFabrique& F, Cardinal x) {
    return F.Ligne<sl::TXiTravailAFaire>([&](sl::TypeTravailAFaire& t) {
      t.NumeroCahierDeTexte = x;
      t.Libelle = u"p. 12";
    });
  };
  const Cardinal taf = travail(S, c), tafDest = travail(D, cDest);
  const Cardinal pieceDest = piece(D, docDest, cDest, tafDest);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiRelationDocumentJointTAF)), piece(S, doc, c, taf)), pieceDest);
}

TEST_F(ComparateursVieScolaire, AnEventReaderIsFoundThroughItsEventAndPublicANewsReaderNever) {
  D.Professeur(u"Autre", u"X");
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  auto evenement = [](TFabrique& F) {
    return F.Ligne<sh::TXiInternetEvenement>([](sh::TypeInternetEvenement& e) {
      e.Titre = u"Conseil";
      e.DateDeDebut = 45000;
      e.DateDeFin = 45000;
    });
  };
  const Cardinal ev = evenement(S), evDest = evenement(D);
  auto lecteur = [](TFabrique& F, Cardinal e, sh::TypeGenreInternetPublic g, Cardinal p) {
    return F.Ligne<sl::TXiInternetRelationEvenementPublic>([&](sl::TypeInternetRelationEvenementPublic& r) {
      r.NumeroInternetEvenement = e;
      r.GenrePublic = g;
      r.NumeroPublic = p;
    });
  };
  using G = sh::TypeGenreInternetPublic;
  const Cardinal dest = lecteur(D, evDest, G::InternetPublic_Professeur, profDest);
  const Cardinal src = lecteur(S, ev, G::InternetPublic_Professeur, prof);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiInternetRelationEvenementPublic)), src), dest);
  EXPECT_EQ(Partenaire(I(typeid(sl::TXiInternetRelationEvenementPublic)),
                       lecteur(S, ev, G::InternetPublic_Classe, S.Classe(u"Seule"))),
            0u);
  // Compared by formatted messages, each public's Ident in its own kind's table
  // (the destination has no teacher of the class's number).
  D.Classe(u"5B");
  D.Classe(u"5C");
  const Cardinal classeDest = D.Classe(u"6A");
  const Cardinal autre = lecteur(D, evDest, G::InternetPublic_Classe, classeDest);
  EXPECT_EQ(Arbre(Comparer(typeid(sl::TXiInternetRelationEvenementPublic), src, autre)),
            u"InternetRelationsEvenementPublic différentes d'ident " +
                Dec(S.Ident<sl::TXiInternetRelationEvenementPublic>(src)) + u" :\n  IdentPublic : " +
                Dec(S.Ident<sh::TXiProfesseur>(prof)) + u" <> " + Dec(D.Ident<as::TXiClasse>(classeDest)) +
                u"\n  GenrePublic : 2 <> 0\n");
  // A news item's table has no comparer.
  auto info = [](TFabrique& F) {
    return F.Ligne<sl::TXiInternetInfosDiverses>([](sl::TypeInternetInfosDiverses&) {});
  };
  const Cardinal news = info(S), newsDest = info(D);
  auto lu = [](TFabrique& F, Cardinal n, Cardinal p) {
    return F.Ligne<sl::TXiInternetRelationActualitePublic>([&](sl::TypeInternetRelationActualitePublic& r) {
      r.NumeroInternetActualite = n;
      r.GenrePublic = G::InternetPublic_Professeur;
      r.NumeroPublic = p;
    });
  };
  lu(D, newsDest, profDest);
  Cardinal d = 0;
  EXPECT_FALSE(I(typeid(sl::TXiInternetRelationActualitePublic))->RechercheDepuisNumero(lu(S, news, prof), d, true));
}

// ---------------------------------------------------------------------------
// Comparisons and texts

TEST_F(ComparateursVieScolaire, ABoardingAbsenceDifferingInItsEndDate) {
  // Twin students of one Ident.
  const Cardinal eleve = S.Eleve(u"Martin", u"Anne", 38100), eleveDest = D.Eleve(u"Martin", u"Anne", 38100);
  auto absence = [](TFabrique& F, Cardinal e, double fin) {
    return F.Ligne<sl::TXiAbsenceInternat>([&](sl::TypeAbsenceInternat& a) {
      a.NumeroEleve = e;
      a.DateDebut = 45000;
      a.DateFin = fin;
    });
  };
  D.Ligne<sl::TXiAbsenceInternat>([&](sl::TypeAbsenceInternat& a) {
    a.NumeroEleve = eleveDest;
    a.DateDebut = 44990;
  });
  const Cardinal dest = absence(D, eleveDest, 45002);
  const Cardinal src = absence(S, eleve, 45003);
  ASSERT_EQ(Partenaire(I(typeid(sl::TXiAbsenceInternat)), src), dest);
  const TRef<IErreur> e = Comparer(typeid(sl::TXiAbsenceInternat), src, dest);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->GetMessage(), u"Différence repérée entre l'article d'Ident = " + Dec(S.Ident<sl::TXiAbsenceInternat>(src)) +
                                 u" est l'article d'Ident = " + Dec(D.Ident<sl::TXiAbsenceInternat>(dest)));
  ASSERT_EQ(e->NombreFils(), 1) << platform::U8(Arbre(e));
  EXPECT_EQ(e->Fils()[0]->GetMessage().rfind(u"Article1.DateFin = ", 0), 0u) << platform::U8(Arbre(e));
}

TEST_F(ComparateursVieScolaire, AMealAbsenceWritesItsSetsOfStates) {
  using E = sh::TypeEtatAbsenceRepas;
  using model::params::TypeGenreRepasEleve;
  const auto [eleve, eleveDest] = Eleves();
  auto repas = [](TFabrique& F, Cardinal e, sh::TypeSetEtatAbsenceRepas midi, sh::TypeSetEtatAbsenceRepas soir) {
    return F.Ligne<sl::TXiAbsenceRepas>([&](sl::TypeAbsenceRepas& a) {
      a.NumeroEleve = e;
      a.DateRepas = 45000;
      a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = midi;
      a.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir] = soir;
    });
  };
  const sh::TypeSetEtatAbsenceRepas deux{E::EAR_Prevue, E::EAR_Validee};
  const Cardinal src = repas(S, eleve, {}, deux);
  const Cardinal dest = repas(D, eleveDest, {E::EAR_Prevue}, deux);
  ASSERT_EQ(Partenaire(I(typeid(sl::TXiAbsenceRepas)), src), dest);
  const TRef<IErreur> e = Comparer(typeid(sl::TXiAbsenceRepas), src, dest);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Fils()[0]->GetMessage(),
            u"Article1.GenreAbsenceRepas [RepasMidi] = [] et Article2.GenreAbsenceRepas [RepasMidi] = [ EAR_Prevue ]");
  EXPECT_EQ(sh::EnsembleEtatAbsenceRepasEnTexte(deux), u"[ EAR_Prevue, EAR_Validee ]");
  // The dinner's set differing alone.
  sl::TypeAbsenceRepas ligne = Dest->XiAbsenceRepas()->Get(dest);
  ligne.GenreAbsenceRepas[TypeGenreRepasEleve::RepasMidi] = {};
  ligne.GenreAbsenceRepas[TypeGenreRepasEleve::RepasSoir] = {E::EAR_Effective};
  ASSERT_TRUE(Dest->XiAbsenceRepas()->ModifierArticle(dest, ligne));
  const TRef<IErreur> diner = Comparer(typeid(sl::TXiAbsenceRepas), src, dest);
  ASSERT_TRUE(diner);
  EXPECT_EQ(diner->Fils()[0]->GetMessage(), u"Article1.GenreAbsenceRepas [RepasSoir] = [ EAR_Prevue, EAR_Validee ] et "
                                            u"Article2.GenreAbsenceRepas [RepasSoir] = [ EAR_Effective ]");
}

TEST_F(ComparateursVieScolaire, ADiaryEntrysContentHasTwoBlanksOnItsSourceSide) {
  const Cardinal maths = S.Matiere(u"Maths");
  const Cardinal cours = S.Ligne<as::TXiCours>([&](as::TypeCours& c) { c.NumeroMatiere = maths; });
  auto cahier = [&](const char16_t* contenu) {
    return S.Ligne<sl::TXiCahierDeTexte>([&](sl::TypeCahierDeTexte& x) {
      x.NumeroCours = cours;
      x.Contenu = contenu;
    });
  };
  const Cardinal coursDest = D.Ligne<as::TXiCours>([&](as::TypeCours& c) { c.NumeroMatiere = D.Matiere(u"Maths"); });
  const Cardinal dest = D.Ligne<sl::TXiCahierDeTexte>([&](sl::TypeCahierDeTexte& x) {
    x.NumeroCours = coursDest;
    x.Contenu = u"b";
  });
  const TRef<IErreur> e = Comparer(typeid(sl::TXiCahierDeTexte), cahier(u"a"), dest);
  ASSERT_TRUE(e);
  EXPECT_EQ(e->Fils()[0]->GetMessage(), u"Article1.Contenu  = a et Article2.Contenu = b") << platform::U8(Arbre(e));
}

TEST_F(ComparateursVieScolaire, ContactAndResponsibleDescriptionsLeaveOutEmptyParts) {
  const Cardinal eleve = Eleves().first;
  const Cardinal contact = S.Ligne<sl::TXiCommunication>([&](sl::TypeCommunication& c) {
    c.NumeroEleve = eleve;
    c.Date = 45000.5;
    c.Commentaire = u"appel";
  });
  String infos;
  I(typeid(sl::TXiCommunication))->InfosErreur(contact, kBaseSource, infos);
  const String date = infos.substr(0, infos.find(u','));
  EXPECT_EQ(date.rfind(u"Date : ", 0), 0u);
  EXPECT_EQ(infos, date + u", Eleve : Anne Martin, Commentaire : appel");
  Cardinal d = 0;
  EXPECT_FALSE(I(typeid(sl::TXiCommunication))->RechercheDepuisNumero(contact, d, true)) << "no letter";
  // The guardians' comparer describes no row: a relation's text begins with its student.
  const Cardinal responsable = S.Ligne<sh::TXiResponsable>([](sh::TypeResponsable& r) { r.Nom = u"Martin"; });
  const Cardinal lien = S.Ligne<as::TXiRelationEleveResponsable>([&](as::TypeRelationEleveResponsable& r) {
    r.NumeroEleve = eleve;
    r.NumeroResponsable = responsable;
  });
  I(typeid(as::TXiRelationEleveResponsable))->InfosErreur(lien, kBaseSource, infos);
  EXPECT_EQ(infos, u", Eleve : Anne Martin");
  // A student the registry cannot describe leaves the contact's student part out.
  auto comparateurs = core::Creer<essai::TComparateursVlqEssai>(*Src, *Dest);
  comparateurs->FTables.erase(typeid(as::TXiEleve));
  const TRef<IComparateurTable> c = InterfaceComparateur(*comparateurs->FTables.at(typeid(sl::TXiCommunication)));
  c->InfosErreur(contact, kBaseSource, infos);
  EXPECT_EQ(infos, date + u", Commentaire : appel");
}

TEST_F(ComparateursVieScolaire, ATeachersMetaSubjectRowAsksTheReferencedComparersKeys) {
  auto meta = [this](const char16_t* ALibelle) {
    return D.Ligne<sh::TXiMetaMatiere>([&](sh::TypeMetaMatiere& m) { m.Libelle = ALibelle; });
  };
  meta(u"Histoire");
  const Cardinal francais = meta(u"Français");
  const auto [niveau, niveauDest, maths, mathsDest] = NiveauxEtMetaMatieres();
  D.Professeur(u"Autre", u"X");
  const Cardinal prof = S.Professeur(u"Durand", u"Luc"), profDest = D.Professeur(u"Durand", u"Luc");
  auto ligne = [](TFabrique& F, Cardinal m, Cardinal n, Cardinal p, Cardinal moyennes) {
    return F.Ligne<as::TXiRelationProfMetaMatiere>([&](as::TypeRelationProfMetaMatiere& r) {
      r.NumeroMetaMatiere = m;
      r.NumeroNiveau = n;
      r.NumeroProfesseur = p;
      r.Moyennes = moyennes;
    });
  };
  const Cardinal src = ligne(S, maths, niveau, prof, 3);
  const Cardinal dest = ligne(D, mathsDest, niveauDest, profDest, 4);
  ASSERT_EQ(Partenaire(I(typeid(as::TXiRelationProfMetaMatiere)), src), dest);
  ASSERT_NE(S.Ident<sh::TXiMetaMatiere>(maths), D.Ident<sh::TXiMetaMatiere>(mathsDest));
  ASSERT_NE(S.Ident<sh::TXiMetaMatiere>(maths), D.Ident<sh::TXiMetaMatiere>(francais));
  const String titre = u"RelationsProfMetaMatiere différentes d'ident " + Dec(S.Ident<as::TXiRelationProfMetaMatiere>(src)) +
                       u" et d'ident ";
  EXPECT_EQ(Arbre(Comparer(typeid(as::TXiRelationProfMetaMatiere), src, dest)),
            titre + Dec(D.Ident<as::TXiRelationProfMetaMatiere>(dest)) + u":\n  Moyennes : 3 <> 4\n")
      << "the keys agree: no meta-subject, teacher nor level message";
  const Cardinal autre = ligne(D, francais, niveauDest, profDest, 3);
  EXPECT_EQ(Arbre(Comparer(typeid(as::TXiRelationProfMetaMatiere), src, autre)),
            titre + Dec(D.Ident<as::TXiRelationProfMetaMatiere>(autre)) +
                u":\n  Les MetaMatiere sont différentes : (Maths) <>  (Français)\n");
  EXPECT_EQ(NonTrouve(typeid(as::TXiRelationProfMetaMatiere), src),
            u"Un article de la base 1 n'a pas été trouvé dans la base 2 :\r\n   Article.Ident = " +
                Dec(S.Ident<as::TXiRelationProfMetaMatiere>(src)) +
                u"\r\n   Article.MetaMatiere.Libelle = Maths\r\n   Article.MetaMatiere.LibelleLong = \r\n"
                u"   Article.Professeur = Durand Luc\r\n   Article.Niveau = 6EME\r\n   Article.Moyennes = 3\r\n");
}

}  // namespace compare::comparateursviescolaire_test
