#include "tests/projects/ProjectFixture.h"

#include "projects/ProjectStore.h"

namespace tav::test {

TEST_F(ProjectFixture, Placeholder)
{
    EXPECT_EQ(ProjectSectionName(3), QStringLiteral("Project3"));
}

} // namespace tav::test
