#pragma once
// The marks' services over a small product base: a level, a meta-subject
// and its subject, two teachers, classes 3A and 3B, a group G1, three
// marking periods, students ALAIN (3A all year), BRUNO (3B) and CLAIRE (3A
// until day 100, then 3B); teaching services of 3A, of 3B and of G1, the
// first two by the first teacher. ADecalage rows of each kind come first,
// so that the two sides of a loopback hold the same idents under other
// numbers.
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "core/EssaiResultat_test.h"
#include "model/assessment/TableVlq_Classe.h"
#include "model/assessment/TableVlq_Devoir.h"
#include "model/assessment/TableVlq_Eleve.h"
#include "model/assessment/TableVlq_Groupe.h"
#include "model/assessment/TableVlq_NoteDEleve.h"
#include "model/assessment/TableVlq_PeriodeNotation.h"
#include "model/assessment/TableVlq_RelationClasseEleve.h"
#include "model/assessment/TableVlq_RelationDevoirService.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationClasse.h"
#include "model/assessment/TableVlq_RelationPeriodeNotationService.h"
#include "model/assessment/TableVlq_RelationProfMetaMatiere.h"
#include "model/assessment/TableVlq_Service.h"
#include "model/queries/EssaiLigne_test.h"
#include "model/shared/TableQdr_Matiere.h"
#include "model/shared/TableQdr_MetaMatiere.h"
#include "model/shared/TableQdr_Niveau.h"
#include "model/shared/TableQdr_Professeur.h"
#include "platform/Horloge.h"
#include "services/product/ImplServiceVlq_Devoir.h"
#include "services/product/ImplServiceVlq_LiensStructureClasse.h"
#include "services/product/ImplServiceVlq_NoteDEleve.h"
#include "services/product/ImplServiceVlq_RelationDevoirService.h"
#include "services/product/ServicesVlqEssai_test.h"
#include "services/shared/FauxServices_test.h"

namespace services::product::essai {

namespace ed {

namespace as = model::assessment;
namespace ms = model::shared;
using model::queries::essai::Ligne;
using as::TypeNote;

// A mark of U units and C hundredths (1.00 is 256).
constexpr TypeNote G(unsigned U, unsigned C = 0) { return static_cast<TypeNote>(U * 256 + C); }
constexpr TypeNote kAbs = 0xFFFD;   // -3
constexpr TypeNote kDisp = 0xFFFC;  // -4
constexpr core::TDateTime kJour0 = 46000;

inline String Texte(const std::string& A) { return String(A.begin(), A.end()); }

struct TCoteDevoirs {
  explicit TCoteDevoirs(int ADecalage = 0) {
    auto& b = *C.Base;
    C.Persister(b.XiDevoir(), u"Devoir");
    C.Persister(b.XiNoteDEleve(), u"NoteDEleve");
    C.Persister(b.XiRelationDevoirService(), u"RelationDevoirService");
    C.Persister(b.XiClasse(), u"Classe");
    C.Persister(b.XiGroupe(), u"Groupe");
    C.Persister(b.XiEleve(), u"Eleve");
    C.Persister(b.XiRelationClasseEleve(), u"RelationClasseEleve");
    C.Persister(b.XiRelationProfMetaMatiere(), u"RelationProfMetaMatiere");
    C.Persister(b.XiRelationPeriodeNotationClasse(), u"RelationPeriodeNotationClasse");
    C.Creer<TServiceDevoir>();
    C.Creer<TServiceNoteDEleve>();
    C.Creer<TServiceRelationDevoirService>();
    C.Creer<TServiceRelationProfMetaMatiere>();
    for (int k = 0; k < ADecalage; ++k) {
      const String x = u"X" + Texte(std::to_string(k));
      Ligne(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) { p.Libelle = x; });
      Autres.push_back(Ligne(b.XiClasse(), [&](as::TypeClasse& c) { c.Nom = x; }));
      Ligne(b.XiEleve(), [&](as::TypeEleve& e) { e.Nom = x; });
      Ligne(b.XiProfesseur(), [&](ms::TypeProfesseur& p) { p.Nom = x; });
    }
    Niveau = Ligne(b.XiNiveau(), [](ms::TypeNiveau& n) {
      n.Ident = 10;
      n.Libelle = u"3e";
    });
    Meta = Ligne(b.XiMetaMatiere(), [](ms::TypeMetaMatiere& m) {
      m.Ident = 20;
      m.Libelle = u"Sciences";
    });
    Matiere = Ligne(b.XiMatiere(), [&](ms::TypeMatiere& m) {
      m.Ident = 30;
      m.Libelle = u"Maths";
      m.NumeroMetaMatiere = Meta;
    });
    for (Cardinal k = 0; k < 2; ++k)
      Profs.push_back(Ligne(b.XiProfesseur(), [&](ms::TypeProfesseur& p) {
        p.Ident = 40 + k;
        p.Nom = k ? u"DURAND" : u"MARTIN";
      }));
    for (Cardinal k = 0; k < 3; ++k)
      Periodes.push_back(Ligne(b.XiPeriodeNotation(), [&](as::TypePeriodeNotation& p) {
        p.Ident = 50 + k;
        p.Libelle = u"P" + Texte(std::to_string(k + 1));
      }));
    ClasseA = Classe(60, u"3A");
    ClasseB = Classe(61, u"3B");
    Groupe = Ligne(b.XiGroupe(), [](as::TypeGroupe& g) {
      g.Ident = 62;
      g.Nom = u"G1";
    });
    Alain = Eleve(70, u"ALAIN");
    Bruno = Eleve(71, u"BRUNO");
    Claire = Eleve(72, u"CLAIRE");
    Membre(Alain, ClasseA, kJour0, kJour0 + 364);
    Membre(Bruno, ClasseB, kJour0, kJour0 + 364);
    Membre(Claire, ClasseA, kJour0, kJour0 + 99);
    Membre(Claire, ClasseB, kJour0 + 100, kJour0 + 364);
    for (int k = 0; k < ADecalage; ++k) Devoir(Service(800 + k, Autres[k], 0, Profs[1]));
    ServiceA = Service(80, ClasseA, 0, Profs[0]);
    ServiceB = Service(81, ClasseB, 0, Profs[0]);
    ServiceG = Service(82, 0, Groupe, Profs[1]);
  }
  Cardinal Classe(Cardinal AIdent, const String& ANom) {
    return Ligne(C.Base->XiClasse(), [&](as::TypeClasse& c) {
      c.Ident = AIdent;
      c.Nom = ANom;
      c.NumeroNiveau = Niveau;
    });
  }
  Cardinal Eleve(Cardinal AIdent, const String& ANom) {
    return Ligne(C.Base->XiEleve(), [&](as::TypeEleve& e) {
      e.Ident = AIdent;
      e.Nom = ANom;
    });
  }
  void Membre(Cardinal AEleve, Cardinal AClasse, core::TDateTime ADebut, core::TDateTime AFin) {
    Ligne(C.Base->XiRelationClasseEleve(), [&](as::TypeRelationClasseEleve& r) {
      r.NumeroEleve = AEleve;
      r.NumeroClasse = AClasse;
      r.DateDebut = ADebut;
      r.DateFin = AFin;
    });
  }
  Cardinal Service(Cardinal AIdent, Cardinal AClasse, Cardinal AGroupe, Cardinal AProfesseur) {
    return Ligne(C.Base->XiService(), [&](as::TypeService& s) {
      s.Ident = AIdent;
      s.SetEstService(true);
      s.NumeroMatiere = Matiere;
      s.NumeroProfesseur = AProfesseur;
      s.NumeroClasse = AClasse;
      s.NumeroGroupe = AGroupe;
      s.IdentServicePere = AIdent;
    });
  }
  // An assignment row as a client's import would leave it, statistics given.
  Cardinal Devoir(Cardinal AService, TypeNote ACoefficient = G(1), core::TDateTime ADate = kJour0 + 10) {
    return Ligne(C.Base->XiDevoir(), [&](as::TypeDevoir& d) {
      d.NumeroService = AService;
      d.Coefficient = ACoefficient;
      d.DateDevoir = ADate;
      d.Bareme = G(20);
      d.Moyenne = as::kNoteVide;
    });
  }
  Cardinal Lien(Cardinal ADevoir, Cardinal AService, Cardinal APrincipale, Cardinal ASecondaire = 0) {
    return Ligne(C.Base->XiRelationDevoirService(), [&](as::TypeRelationDevoirService& r) {
      r.NumeroDevoir = ADevoir;
      r.NumeroService = AService;
      r.NumeroPeriodeNotationPrincipale = APrincipale;
      r.NumeroPeriodeNotationSecondaire = ASecondaire;
    });
  }
  Cardinal Note(Cardinal ADevoir, Cardinal AEleve, TypeNote ANote) {
    return Ligne(C.Base->XiNoteDEleve(), [&](as::TypeNoteDEleve& n) {
      n.NumeroDevoir = ADevoir;
      n.NumeroEleve = AEleve;
      n.Note = ANote;
    });
  }
  // The marking of the period closed for the class's services (active there).
  void Cloturer(Cardinal AService, Cardinal AClasse, Cardinal APeriode) {
    Ligne(C.Base->XiRelationPeriodeNotationService(), [&](as::TypeRelationPeriodeNotationService& r) {
      r.NumeroService = AService;
      r.NumeroPeriodeNotation = APeriode;
      r.PeriodeActive = true;
    });
    Ligne(C.Base->XiRelationPeriodeNotationClasse(), [&](as::TypeRelationPeriodeNotationClasse& r) {
      r.NumeroClasse = AClasse;
      r.NumeroPeriodeNotation = APeriode;
      r.NoteCloturee = true;
    });
  }

  // The mark service becomes a fake that deletes the first mark it is asked
  // for, in the base, and refuses the second; AAppels counts the deletions.
  void RefuserLaSecondeSuppression(shared::essai::TFauxServices& AFaux, int& AAppels) {
    AFaux.Recenser<mc::IServiceNoteDEleve>().Reaction = [this, &AAppels](const std::string& AOperation,
                                                                          void* const* A) {
      if (AOperation != "Supprimer") return;
      if (++AAppels == 2) throw core::EResultat(u"refusé");
      TNotes().DetruireCS(*static_cast<const Cardinal*>(A[1]));
    };
  }

  TRef<mc::IServiceDevoir> SD() { return mc::Acceder<mc::IServiceDevoir>(C.Liste); }
  TRef<mc::IServiceNoteDEleve> SN() { return mc::Acceder<mc::IServiceNoteDEleve>(C.Liste); }
  TRef<mc::IServiceRelationDevoirService> SL() { return mc::Acceder<mc::IServiceRelationDevoirService>(C.Liste); }
  as::TXiDevoir& TDevoirs() const { return *C.Base->XiDevoir(); }
  as::TXiNoteDEleve& TNotes() const { return *C.Base->XiNoteDEleve(); }
  as::TXiRelationDevoirService& TLiens() const { return *C.Base->XiRelationDevoirService(); }
  as::TXiRelationProfMetaMatiere& TCumuls() const { return *C.Base->XiRelationProfMetaMatiere(); }
  as::TypeDevoir D(Cardinal n) const { return TDevoirs().Get(n); }
  // The totals row of the first teacher at the level; 0 without one.
  Cardinal Cumul(Cardinal AProfesseur = 0) const {
    return TCumuls().NumeroArticleDeMetaMatiereNiveauEtProfesseur(Meta, Niveau, AProfesseur ? AProfesseur : Profs[0]);
  }
  Cardinal NoteDe(Cardinal ADevoir, Cardinal AEleve) const {
    const Cardinal n = TNotes().NumeroArticleDeDevoirEtEleve(ADevoir, AEleve);
    return n ? TNotes().Get(n).Note : 0xFFFFFFFF;
  }

  TCoteVlq C;
  std::vector<Cardinal> Profs, Periodes, Autres;
  Cardinal Niveau = 0, Meta = 0, Matiere = 0, ClasseA = 0, ClasseB = 0, Groupe = 0;
  Cardinal Alain = 0, Bruno = 0, Claire = 0, ServiceA = 0, ServiceB = 0, ServiceG = 0;
};

// A fixture with the manual clock installed for the creation date.
class Devoirs : public ::testing::Test, public TCoteDevoirs {
 protected:
  Devoirs() {
    auto h = std::make_unique<platform::HorlogeManuelle>(kMaintenant);
    Horloge = h.get();
    platform::InstallerHorloge(std::move(h));
  }
  ~Devoirs() override { platform::InstallerHorloge(nullptr); }
  static constexpr core::TDateTime kMaintenant = kJour0 + 3.5;
  platform::HorlogeManuelle* Horloge = nullptr;
};

}  // namespace ed

}  // namespace services::product::essai
