#pragma once
// The result graphs the interactive program prints: a class's histogram of
// its averages by subject and a student's radar, each over the first
// period of the class's notation rhythm, laid out for a printer or a PDF
// target. The report and its target come together: the target is freed
// after the report, which may still reach it while it frees its pages.
#include <memory>
#include <vector>

#include "print/engine/Rapport.h"
#include "print/graphs/RapportJq.h"

namespace print::graphs {

using core::Cardinal;

struct TRapportGraphe {
  std::unique_ptr<TCibleRapport> Cible;
  std::unique_ptr<TRapportJq> Rapport;
};

// Printer (impCibleImprimante) or PDF (impCiblePDF); none for a class or a
// student the base does not have.
TRapportGraphe CreerRapportGrapheClasse(Cardinal ANumeroClasse, TypeCibleRapport ACible);
TRapportGraphe CreerRapportRadarEleve(Cardinal ANumeroEleve, TypeCibleRapport ACible);

// What the program offers to print: the classes, and the students with
// their class, by name; empty without a base.
struct TChoixGraphe {
  Cardinal Numero = 0;
  String Libelle;
};
std::vector<TChoixGraphe> ClassesAImprimer();
std::vector<TChoixGraphe> ElevesAImprimer();

}  // namespace print::graphs
