#pragma once
// The deletions of the shared reference rows reach the product rows that
// name them: a civility leaves the internship masters and the companies'
// responsible persons without one, a country the companies, a subject takes
// its exemptions and its national-subject links and leaves its punishments
// without subject, and a staff member is taken off the school-life rows he
// wrote, supervised, asked for or answered.

namespace services::product {

void InstallerEtapesSuppressionsVlq();

}  // namespace services::product
