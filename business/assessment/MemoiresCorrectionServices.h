#pragma once
// What the load-time correction of services asks thousands of times, kept
// while it runs. Each memory is made for the current base's tables when it
// is created, and follows them through hooks: a change it cannot follow, an
// emptying or a rollback makes it read them again at the next question, so
// that it always answers as a fresh read would. A memory made while one of
// its tables is inside a transaction never answers (a rollback of a level
// opened before its hook would not be told to it). The correction hands
// its memories down to the questions below; without one, or with one made
// for another base, a question reads the tables.
#include <memory>
#include <vector>

#include "business/assessment/ParcoursVlq.h"
#include "core/Types.h"

namespace business::assessment {

// The classes of a group's students over the school year (ascending, the
// existing classes only): ParcourirClassesDesElevesDuGroupeNumero over the
// year. The memory reads every student's classes in one walk of the
// class memberships, then each group's once; any change of the groups,
// classes, group or class memberships, or of the year's dates, drops it.
class TMemoireClassesDesGroupes {
 public:
  TMemoireClassesDesGroupes();
  ~TMemoireClassesDesGroupes();
  TMemoireClassesDesGroupes(const TMemoireClassesDesGroupes&) = delete;
  TMemoireClassesDesGroupes& operator=(const TMemoireClassesDesGroupes&) = delete;
  class TDonnees;

 private:
  friend std::vector<Cardinal> ClassesDesElevesDuGroupeSurLAnnee(Cardinal, TMemoireClassesDesGroupes*);
  std::unique_ptr<TDonnees> FDonnees;
};
std::vector<Cardinal> ClassesDesElevesDuGroupeSurLAnnee(Cardinal AGroupe, TMemoireClassesDesGroupes* AMemoire);

// The classes whose rows decide a service's closing, as
// ClassesDeCloturePourLeService gives them. The memory keeps, for each
// father ident, the rows that name it, updated by a hook on the services
// table at every creation, modification and deletion.
class TMemoireFilsDesServices {
 public:
  TMemoireFilsDesServices();
  ~TMemoireFilsDesServices();
  TMemoireFilsDesServices(const TMemoireFilsDesServices&) = delete;
  TMemoireFilsDesServices& operator=(const TMemoireFilsDesServices&) = delete;
  class TFils;

 private:
  friend std::vector<Cardinal> ClassesDeClotureDuService(Cardinal, TMemoireFilsDesServices*);
  std::unique_ptr<TFils> FFils;
};
std::vector<Cardinal> ClassesDeClotureDuService(Cardinal AService, TMemoireFilsDesServices* AMemoire);

// Whether the teacher/meta-subject table has a row of (meta-subject,
// level, teacher). The memory keeps the table's triples, updated by a hook
// at every creation, modification and deletion.
class TMemoireRelationsProfMetaMatiere {
 public:
  TMemoireRelationsProfMetaMatiere();
  ~TMemoireRelationsProfMetaMatiere();
  TMemoireRelationsProfMetaMatiere(const TMemoireRelationsProfMetaMatiere&) = delete;
  TMemoireRelationsProfMetaMatiere& operator=(const TMemoireRelationsProfMetaMatiere&) = delete;
  class TTriplets;

 private:
  friend bool RelationProfMetaMatiereExiste(Cardinal, Cardinal, Cardinal, TMemoireRelationsProfMetaMatiere*);
  std::unique_ptr<TTriplets> FTriplets;
};
bool RelationProfMetaMatiereExiste(Cardinal AMetaMatiere, Cardinal ANiveau, Cardinal AProfesseur,
                                   TMemoireRelationsProfMetaMatiere* AMemoire);

// The memories of one correction, made together over the current base.
struct TMemoiresCorrectionServices {
  TMemoireClassesDesGroupes ClassesDesGroupes;
  TMemoireFilsDesServices FilsDesServices;
  TMemoireRelationsProfMetaMatiere RelationsProfMetaMatiere;
};

}  // namespace business::assessment
